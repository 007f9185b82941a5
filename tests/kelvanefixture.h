// A small ".kxf" document of the Kelvane line shared by the Kelvane tests:
// two groups with "#" names, a program before its group's name item, lifts,
// switch values, and entries that are skipped.
#ifndef KELVANEFIXTURE_H
#define KELVANEFIXTURE_H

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

#endif // KELVANEFIXTURE_H
