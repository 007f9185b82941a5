<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>T47progs</name>
    <message>
        <location filename="../../src/app/popups.cpp" line="179"/>
        <source>Only programs in the right table can be edited!</source>
        <translation>Only programs in the right table can be edited!</translation>
    </message>
    <message>
        <location filename="../../src/editing/coolingwindow.cpp" line="30"/>
        <location filename="../../src/editing/heatwindow.cpp" line="144"/>
        <location filename="../../src/editing/predrywindow.cpp" line="73"/>
        <location filename="../../src/editing/vacwindow.cpp" line="99"/>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <location filename="../../src/editing/coolingwindow.cpp" line="60"/>
        <location filename="../../src/editing/coolingwindow.cpp" line="107"/>
        <source>Cooling</source>
        <translation>Cooling</translation>
    </message>
    <message>
        <location filename="../../src/editing/predrywindow.cpp" line="105"/>
        <location filename="../../src/editing/predrywindow.cpp" line="169"/>
        <source>Predry</source>
        <translation>Predry</translation>
    </message>
    <message>
        <location filename="../../src/editing/vacwindow.cpp" line="53"/>
        <source>1. Vacuum</source>
        <translation>1. Vacuum</translation>
    </message>
    <message>
        <location filename="../../src/editing/vacwindow.cpp" line="64"/>
        <source>2. Vacuum</source>
        <translation>2. Vacuum</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="92"/>
        <source>Could not create AppData directory!</source>
        <translation>Could not create AppData directory!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="95"/>
        <source>Could not create Local directory!</source>
        <translation>Could not create Local directory!</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="43"/>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="44"/>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="45"/>
        <source>&amp;Export</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="46"/>
        <source>&amp;Import</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="47"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="48"/>
        <location filename="../../src/app/menus.cpp" line="49"/>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="50"/>
        <source>&amp;Load</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="51"/>
        <source>&amp;Prepare</source>
        <translation>&amp;Prepare</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="52"/>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="73"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="87"/>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="91"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="92"/>
        <source>&amp;Contents</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="95"/>
        <source>&amp;Instructions</source>
        <translation>&amp;Instructions</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="97"/>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="131"/>
        <location filename="../../src/programs/startup.cpp" line="164"/>
        <source>Loaded programs</source>
        <translation>Loaded programs</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="132"/>
        <location filename="../../src/programs/startup.cpp" line="166"/>
        <source>Programs for editing</source>
        <translation>Programs for editing</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="165"/>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="173"/>
        <source>&lt;font size = 4 color = black &gt; Am Beispielhof 47, 98765 Musterstadt &lt;/font&gt;</source>
        <translation>&lt;font size = 4 color = black &gt; Am Beispielhof 47, 98765 Musterstadt &lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="174"/>
        <source>&lt;font size = 4 color = black &gt; Germany &lt;/font&gt;</source>
        <translation>&lt;font size = 4 color = black &gt; Germany &lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="130"/>
        <location filename="../../src/programs/startup.cpp" line="202"/>
        <source>opened program list: </source>
        <translation>opened program list: </translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="209"/>
        <location filename="../../src/tables/listops.cpp" line="242"/>
        <source>The template program ./data/empty.xml could not be read. New programs and exports are not possible.</source>
        <translation>The template program ./data/empty.xml could not be read. New programs and exports are not possible.</translation>
    </message>
    <message>
        <location filename="../../src/programs/programset.cpp" line="48"/>
        <source>The program file %1 could not be read. Only the programs before it were loaded.</source>
        <translation>The program file %1 could not be read. Only the programs before it were loaded.</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="230"/>
        <source>Could not create home working directory!</source>
        <translation>Could not create home working directory!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="233"/>
        <source>Could not create home programs directory!</source>
        <translation>Could not create home programs directory!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="245"/>
        <source>Could not create program directory!</source>
        <translation>Could not create program directory!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="251"/>
        <source>Could not copy programs!</source>
        <translation>Could not copy programs!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="309"/>
        <source>Save programs selection?</source>
        <translation>Save programs selection?</translation>
    </message>
    <message>
        <location filename="../../src/tables/tables.cpp" line="53"/>
        <source>Nr.;Material;Name</source>
        <translation>Nr.;Material;Name</translation>
    </message>
    <message>
        <location filename="../../src/tables/listops.cpp" line="124"/>
        <location filename="../../src/tables/listops.cpp" line="154"/>
        <location filename="../../src/tables/listops.cpp" line="161"/>
        <location filename="../../src/tables/tables.cpp" line="170"/>
        <source>All 300 program slots occupied!</source>
        <translation>All 300 program slots occupied!</translation>
    </message>
    <message>
        <location filename="../../src/tables/listops.cpp" line="236"/>
        <source>Please enter program name and material</source>
        <translation>Please enter program name and material</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="67"/>
        <source>1. Heating</source>
        <translation>1. Heating</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="79"/>
        <source>2. Heating</source>
        <translation>2. Heating</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="178"/>
        <source>&lt;b&gt;PEAK</source>
        <translation>&lt;b&gt;PEAK</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="181"/>
        <source>&lt;b&gt;PLATEAU</source>
        <translation>&lt;b&gt;PLATEAU</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="46"/>
        <source>Same name for all languages</source>
        <translation>Same name for all languages</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="60"/>
        <location filename="../../src/editing/namewindow.cpp" line="125"/>
        <location filename="../../src/tables/listops.cpp" line="192"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="75"/>
        <location filename="../../src/tables/listops.cpp" line="182"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="84"/>
        <location filename="../../src/tables/listops.cpp" line="171"/>
        <location filename="../../src/tables/listops.cpp" line="175"/>
        <source>Program name</source>
        <translation>Program name</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>Opaquer</source>
        <translation>Opaquer</translation>
    </message>
    <message>
        <source>Shoulder</source>
        <translation>Shoulder</translation>
    </message>
    <message>
        <source>Dentin</source>
        <translation>Dentin</translation>
    </message>
    <message>
        <source>Incisal</source>
        <translation>Incisal</translation>
    </message>
    <message>
        <source>Add-on</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>Glaze</source>
        <translation>Glaze</translation>
    </message>
    <message>
        <source>Stain</source>
        <translation>Stain</translation>
    </message>
    <message>
        <source>Bonder</source>
        <translation>Bonder</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Gingiva</translation>
    </message>
    <message>
        <source>Liner</source>
        <translation>Liner</translation>
    </message>
    <message>
        <source>ZrVeneer</source>
        <translation>ZrVeneer</translation>
    </message>
    <message>
        <source>LS2</source>
        <translation>LS2</translation>
    </message>
    <message>
        <source>PressCer</source>
        <translation>PressCer</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Load programs</source>
        <translation>Load programs</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Save programs</source>
        <translation>Save programs</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Delete programs</source>
        <translation>Delete programs</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>existing programs;</source>
        <translation>existing programs;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Show preinstalled programs</source>
        <translation>Show preinstalled programs</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>No program selected!</source>
        <translation>No program selected!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>No programs in right table!</source>
        <translation>No programs in right table!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>_ not allowed as first character of name</source>
        <translation>_ not allowed as first character of name</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>not allowed in filename!</source>
        <translation>not allowed in filename!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>No valid name entered!</source>
        <translation>No valid name entered!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Overwrite existing program?</source>
        <translation>Overwrite existing program?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Could not access path!</source>
        <translation>Could not access path!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>could not delete folder!</source>
        <translation>could not delete folder!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Programs could not be saved!</source>
        <translation>Programs could not be saved!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Can not delete %1 programs</source>
        <translation>Can not delete %1 programs</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="33"/>
        <source>Export programs</source>
        <translation>Export programs</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="36"/>
        <source>Import programs</source>
        <translation>Import programs</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="39"/>
        <source>Prepare USB drive</source>
        <translation>Prepare USB drive</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="42"/>
        <source>Import Kelvane programs</source>
        <translation>Import Kelvane programs</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="70"/>
        <source>Drive;Label;</source>
        <translation>Drive;Label;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="105"/>
        <source>Select USB drive:</source>
        <translation>Select USB drive:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="65"/>
        <source>No drive selected!</source>
        <translation>No drive selected!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="105"/>
        <source>Overwrite existing file?</source>
        <translation>Overwrite existing file?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="119"/>
        <source>Export failed: programs.qpk could not be written to the USB stick.</source>
        <translation>Export failed: programs.qpk could not be written to the USB stick.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="128"/>
        <source>Export finished! USB stick can be ejected now and removed afterwards.</source>
        <translation>Export finished! USB stick can be ejected now and removed afterwards.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="139"/>
        <source>USB drive</source>
        <translation>USB drive</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="142"/>
        <source>No programs found on selected location</source>
        <translation>No programs found on selected location</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="160"/>
        <source>Delete existing file?</source>
        <translation>Delete existing file?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="175"/>
        <source>Preparing finished. USB Stick can be ejected now and removed afterwards.</source>
        <translation>Preparing finished. USB Stick can be ejected now and removed afterwards.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="177"/>
        <source>Preparing failed: the USB stick could not be prepared.</source>
        <translation>Preparing failed: the USB stick could not be prepared.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="75"/>
        <source>Export failed: the program files could not be written.</source>
        <translation>Export failed: the program files could not be written.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="83"/>
        <source>Export failed: the archive could not be created.</source>
        <translation>Export failed: the archive could not be created.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="125"/>
        <source>Could not copy programs.qpk for selected device</source>
        <translation>Could not copy programs.qpk for selected device</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="131"/>
        <source>Could not delete programs.qpk</source>
        <translation>Could not delete programs.qpk</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="149"/>
        <source>Could not delete import folder</source>
        <translation>Could not delete import folder</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="152"/>
        <source>The archive is damaged or holds no programs. The loaded programs were kept.</source>
        <translation>The archive is damaged or holds no programs. The loaded programs were kept.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="27"/>
        <source>Select file</source>
        <translation>Select file</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="28"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="47"/>
        <source>Select folder</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="37"/>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="71"/>
        <source>Export failed: programs.qpk could not be written to the selected folder.</source>
        <translation>Export failed: programs.qpk could not be written to the selected folder.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="76"/>
        <source>Programs were exported to PC successful!</source>
        <translation>Programs were exported to PC successful!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp"/>
        <source>Program name;</source>
        <translation>Program name;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp"/>
        <source>Kelvane import: </source>
        <translation>Kelvane import: </translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp"/>
        <source>The Kelvane file could not be read. The loaded programs were kept.</source>
        <translation>The Kelvane file could not be read. The loaded programs were kept.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp"/>
        <source>The Kelvane file holds more programs than fit into the list. Only the first %1 were imported.</source>
        <translation>The Kelvane file holds more programs than fit into the list. Only the first %1 were imported.</translation>
    </message>
</context>
</TS>
