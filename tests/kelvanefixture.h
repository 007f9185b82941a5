// A small ".kxf" document of the Kelvane line shared by the Kelvane tests:
// two groups with "#" names, a program before its group's name item, lifts,
// switch values, and entries that are skipped.
#ifndef KELVANEFIXTURE_H
#define KELVANEFIXTURE_H

#include <QByteArray>

inline const char *kelvaneFixture()
{
    return R"(<root>
  <data_class>
    <data_list>
      <data_class>
        <data_list>
          <data_class type="Cprogram">
            <data name="name" value="#Early"/>
          </data_class>
        </data_list>
        <data name="name" value="#Zirkon"/>
        <data_list>
          <data_class type="Cprogram">
            <data name="name" value="##Two"/>
            <data name="predry_lift1" value="100"/>
            <data name="cool_pos" value="20"/>
            <data name="enable_cooldown" value="1"/>
            <data name="heating_time" value="321"/>
            <data name="burn_temp" value="930"/>
            <data name="burn_time" value="45"/>
            <data name="prevac_time" value="77"/>
            <data name="vac_pressure" value="80"/>
            <data value="no name"/>
            <data name="predry_lift2"/>
          </data_class>
          <data_class type="CProgram">
            <data name="name" value="Skipped"/>
          </data_class>
        </data_list>
      </data_class>
      <other/>
      <data_class>
        <data name="name" value="Glass"/>
        <data_list>
          <data_class type="Cprogram">
            <data name="name" value="First"/>
            <data name="enable_cooldown" value="true"/>
            <data name="predry_lift2" value="136"/>
            <data name="name" value="Plain"/>
          </data_class>
          <data_class type="Cprogram">
            <data name="enable_cooldown" value="01"/>
          </data_class>
          <data_class>
            <data name="name" value="Untyped"/>
          </data_class>
        </data_list>
      </data_class>
    </data_list>
  </data_class>
</root>
)";
}

// A collection as the older line writes it, indented: `programs` programs of
// `items` data items each (the twenty value names of the format first, then
// further items the import does not know), in groups of twenty under a
// material name. 300 programs of 20 items are some 320 kB.
inline QByteArray kelvaneCollection(int programs, int items)
{
    static const char *const known[][2] = {
        {"name", "#Program"}, {"predry_temp", "450"}, {"predry_time", "360"},
        {"predry_lift1", "40"}, {"predry_lift2", "80"}, {"predry_lift3", "120"},
        {"predry_time1", "60"}, {"predry_time2", "120"}, {"prevac_time", "30"},
        {"prevac_pressure", "50"}, {"heating_time", "480"}, {"vac_time", "420"},
        {"vac_temp", "910"}, {"vac_pressure", "50"}, {"burn_time", "60"},
        {"burn_temp", "960"}, {"cool_temp", "700"}, {"cool_time", "120"},
        {"cool_pos", "60"}, {"enable_cooldown", "1"}};
    const int knownCount = static_cast<int>(sizeof known / sizeof known[0]);
    const int perGroup = 20;
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n  <data_class>\n    <data_list>\n";
    for (int first = 0; first < programs; first += perGroup) {
        text += "      <data_class type=\"Cgroup\">\n";
        text += "        <data name=\"name\" value=\"#Material " + QByteArray::number(first / perGroup) + "\"/>\n";
        text += "        <data_list>\n";
        for (int k = first; k < programs && k < first + perGroup; ++k) {
            text += "          <data_class type=\"Cprogram\">\n";
            for (int i = 0; i < items; ++i) {
                QByteArray name, value;
                if (i < knownCount) {
                    name = known[i][0];
                    value = i == 0 ? "#P" + QByteArray::number(k + 1) : QByteArray(known[i][1]);
                } else {
                    name = "extra_" + QByteArray::number(i);
                    value = QByteArray::number(i);
                }
                text += "            <data name=\"" + name + "\" value=\"" + value + "\"/>\n";
            }
            text += "          </data_class>\n";
        }
        text += "        </data_list>\n      </data_class>\n";
    }
    text += "    </data_list>\n  </data_class>\n</root>\n";
    return text;
}

#endif // KELVANEFIXTURE_H
