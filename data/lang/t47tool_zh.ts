<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>T47progs</name>
    <message>
        <location filename="../../src/app/popups.cpp" line="179"/>
        <source>Only programs in the right table can be edited!</source>
        <translation>只能编辑右侧表格中的程序！</translation>
    </message>
    <message>
        <location filename="../../src/editing/coolingwindow.cpp" line="30"/>
        <location filename="../../src/editing/heatwindow.cpp" line="144"/>
        <location filename="../../src/editing/predrywindow.cpp" line="73"/>
        <location filename="../../src/editing/vacwindow.cpp" line="99"/>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <location filename="../../src/editing/coolingwindow.cpp" line="60"/>
        <location filename="../../src/editing/coolingwindow.cpp" line="107"/>
        <source>Cooling</source>
        <translation>冷却</translation>
    </message>
    <message>
        <location filename="../../src/editing/predrywindow.cpp" line="105"/>
        <location filename="../../src/editing/predrywindow.cpp" line="169"/>
        <source>Predry</source>
        <translation>预干燥</translation>
    </message>
    <message>
        <location filename="../../src/editing/vacwindow.cpp" line="53"/>
        <source>1. Vacuum</source>
        <translation>第一次真空</translation>
    </message>
    <message>
        <location filename="../../src/editing/vacwindow.cpp" line="64"/>
        <source>2. Vacuum</source>
        <translation>第二次真空</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="92"/>
        <source>Could not create AppData directory!</source>
        <translation>无法创建 AppData 目录！</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="95"/>
        <source>Could not create Local directory!</source>
        <translation>无法创建 Local 目录！</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="43"/>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="44"/>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="45"/>
        <source>&amp;Export</source>
        <translation>导出(&amp;E)</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="46"/>
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="47"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="48"/>
        <location filename="../../src/app/menus.cpp" line="49"/>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="50"/>
        <source>&amp;Load</source>
        <translation>加载(&amp;L)</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="51"/>
        <source>&amp;Prepare</source>
        <translation>准备(&amp;P)</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="52"/>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="73"/>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="87"/>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="91"/>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="92"/>
        <source>&amp;Contents</source>
        <translation>手册(&amp;C)</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="95"/>
        <source>&amp;Instructions</source>
        <translation>简要说明(&amp;I)</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="97"/>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="131"/>
        <location filename="../../src/programs/startup.cpp" line="164"/>
        <source>Loaded programs</source>
        <translation>已加载的程序</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="132"/>
        <location filename="../../src/programs/startup.cpp" line="166"/>
        <source>Programs for editing</source>
        <translation>待编辑的程序</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="165"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="173"/>
        <source>&lt;font size = 4 color = black &gt; Am Beispielhof 47, 98765 Musterstadt &lt;/font&gt;</source>
        <translation>&lt;font size = 4 color = black &gt; Am Beispielhof 47, 98765 Musterstadt &lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="174"/>
        <source>&lt;font size = 4 color = black &gt; Germany &lt;/font&gt;</source>
        <translation>&lt;font size = 4 color = black &gt; 德国 &lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="130"/>
        <location filename="../../src/programs/startup.cpp" line="202"/>
        <source>opened program list: </source>
        <translation>已打开的程序列表：</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="209"/>
        <location filename="../../src/tables/listops.cpp" line="242"/>
        <source>The template program ./data/empty.xml could not be read. New programs and exports are not possible.</source>
        <translation>无法读取模板程序 ./data/empty.xml。无法新建程序，也无法导出。</translation>
    </message>
    <message>
        <location filename="../../src/programs/programset.cpp" line="48"/>
        <source>The program file %1 could not be read. Only the programs before it were loaded.</source>
        <translation>无法读取程序文件 %1。仅加载了它之前的程序。</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="230"/>
        <source>Could not create home working directory!</source>
        <translation>无法创建用户工作目录！</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="233"/>
        <source>Could not create home programs directory!</source>
        <translation>无法创建用户程序目录！</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="245"/>
        <source>Could not create program directory!</source>
        <translation>无法创建程序目录！</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="251"/>
        <source>Could not copy programs!</source>
        <translation>无法复制程序！</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="309"/>
        <source>Save programs selection?</source>
        <translation>保存右侧表格中的程序？</translation>
    </message>
    <message>
        <location filename="../../src/tables/tables.cpp" line="53"/>
        <source>Nr.;Material;Name</source>
        <translation>编号;材料;名称</translation>
    </message>
    <message>
        <location filename="../../src/tables/listops.cpp" line="124"/>
        <location filename="../../src/tables/listops.cpp" line="154"/>
        <location filename="../../src/tables/listops.cpp" line="161"/>
        <location filename="../../src/tables/tables.cpp" line="170"/>
        <source>All 300 program slots occupied!</source>
        <translation>全部 300 个程序位置均已占用！</translation>
    </message>
    <message>
        <location filename="../../src/tables/listops.cpp" line="236"/>
        <source>Please enter program name and material</source>
        <translation>请输入程序名称和材料</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="67"/>
        <source>1. Heating</source>
        <translation>第一次加热</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="79"/>
        <source>2. Heating</source>
        <translation>第二次加热</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="178"/>
        <source>&lt;b&gt;PEAK</source>
        <translation>&lt;b&gt;升温</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="181"/>
        <source>&lt;b&gt;PLATEAU</source>
        <translation>&lt;b&gt;保温</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="46"/>
        <source>Same name for all languages</source>
        <translation>所有语言使用相同名称</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="60"/>
        <location filename="../../src/editing/namewindow.cpp" line="125"/>
        <location filename="../../src/tables/listops.cpp" line="192"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="75"/>
        <location filename="../../src/tables/listops.cpp" line="182"/>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="84"/>
        <location filename="../../src/tables/listops.cpp" line="171"/>
        <location filename="../../src/tables/listops.cpp" line="175"/>
        <source>Program name</source>
        <translation>程序名称</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>金属</translation>
    </message>
    <message>
        <source>Opaquer</source>
        <translation>遮色</translation>
    </message>
    <message>
        <source>Shoulder</source>
        <translation>肩台瓷</translation>
    </message>
    <message>
        <source>Dentin</source>
        <translation>牙本质</translation>
    </message>
    <message>
        <source>Incisal</source>
        <translation>切端</translation>
    </message>
    <message>
        <source>Add-on</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>Glaze</source>
        <translation>釉料</translation>
    </message>
    <message>
        <source>Stain</source>
        <translation>染色</translation>
    </message>
    <message>
        <source>Bonder</source>
        <translation>结合剂</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>牙龈</translation>
    </message>
    <message>
        <source>Liner</source>
        <translation>内衬</translation>
    </message>
    <message>
        <source>ZrVeneer</source>
        <translation>氧化锆饰瓷</translation>
    </message>
    <message>
        <source>LS2</source>
        <translation>二硅酸锂</translation>
    </message>
    <message>
        <source>PressCer</source>
        <translation>铸瓷</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Load programs</source>
        <translation>加载程序</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Save programs</source>
        <translation>保存程序</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Delete programs</source>
        <translation>删除程序</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>existing programs;</source>
        <translation>现有程序;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Show preinstalled programs</source>
        <translation>显示预装程序</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>No program selected!</source>
        <translation>未选择程序！</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>No programs in right table!</source>
        <translation>右侧表格中没有程序！</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>_ not allowed as first character of name</source>
        <translation>名称的第一个字符不能是 _</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>not allowed in filename!</source>
        <translation>不允许出现在文件名中！</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>No valid name entered!</source>
        <translation>未输入有效名称！</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Overwrite existing program?</source>
        <translation>覆盖现有程序？</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Could not access path!</source>
        <translation>无法访问路径！</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>could not delete folder!</source>
        <translation>无法删除文件夹！</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Programs could not be saved!</source>
        <translation>无法保存程序！</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Can not delete %1 programs</source>
        <translation>无法删除 %1 程序</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="33"/>
        <source>Export programs</source>
        <translation>导出程序</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="36"/>
        <source>Import programs</source>
        <translation>导入程序</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="39"/>
        <source>Prepare USB drive</source>
        <translation>准备 U 盘</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="42"/>
        <source>Import Kelvane programs</source>
        <translation>导入 Kelvane 程序</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="70"/>
        <source>Drive;Label;</source>
        <translation>驱动器;标签;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="105"/>
        <source>Select USB drive:</source>
        <translation>选择 U 盘：</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="65"/>
        <source>No drive selected!</source>
        <translation>未选择驱动器！</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="105"/>
        <source>Overwrite existing file?</source>
        <translation>覆盖现有文件？</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="119"/>
        <source>Export failed: programs.qpk could not be written to the USB stick.</source>
        <translation>导出失败：无法将 programs.qpk 写入 U 盘。</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="128"/>
        <source>Export finished! USB stick can be ejected now and removed afterwards.</source>
        <translation>导出完成！现在可以弹出 U 盘，然后将其拔下。</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="139"/>
        <source>USB drive</source>
        <translation>USB 驱动器</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="142"/>
        <source>No programs found on selected location</source>
        <translation>在所选位置未找到程序</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="160"/>
        <source>Delete existing file?</source>
        <translation>删除现有文件？</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="175"/>
        <source>Preparing finished. USB Stick can be ejected now and removed afterwards.</source>
        <translation>准备完成。现在可以弹出 U 盘，然后将其拔下。</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="177"/>
        <source>Preparing failed: the USB stick could not be prepared.</source>
        <translation>准备失败：无法准备 U 盘。</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="75"/>
        <source>Export failed: the program files could not be written.</source>
        <translation>导出失败：无法写入程序文件。</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="83"/>
        <source>Export failed: the archive could not be created.</source>
        <translation>导出失败：无法创建归档文件。</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="125"/>
        <source>Could not copy programs.qpk for selected device</source>
        <translation>无法从所选设备复制 programs.qpk</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="131"/>
        <source>Could not delete programs.qpk</source>
        <translation>无法删除 programs.qpk</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="149"/>
        <source>Could not delete import folder</source>
        <translation>无法删除导入文件夹</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="152"/>
        <source>The archive is damaged or holds no programs. The loaded programs were kept.</source>
        <translation>归档文件已损坏或不包含程序。已保留已加载的程序。</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="27"/>
        <source>Select file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="28"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="47"/>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="37"/>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="71"/>
        <source>Export failed: programs.qpk could not be written to the selected folder.</source>
        <translation>导出失败：无法将 programs.qpk 写入所选文件夹。</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="76"/>
        <source>Programs were exported to PC successful!</source>
        <translation>程序已成功导出到 PC！</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp"/>
        <source>Program name;</source>
        <translation>程序名称;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp"/>
        <source>Kelvane import: </source>
        <translation>Kelvane 导入：</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp"/>
        <source>The Kelvane file could not be read. The loaded programs were kept.</source>
        <translation>无法读取 Kelvane 文件。已保留已加载的程序。</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp"/>
        <source>The Kelvane file holds more programs than fit into the list. Only the first %1 were imported.</source>
        <translation>Kelvane 文件中的程序多于列表可容纳的数量。仅导入了前 %1 个。</translation>
    </message>
</context>
</TS>
