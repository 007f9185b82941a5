<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>T47progs</name>
    <message>
        <location filename="../../src/app/popups.cpp" line="233"/>
        <source>Only programs in the right table can be edited!</source>
        <translation>Only programs in the right table can be edited!</translation>
    </message>
    <message>
        <location filename="../../src/editing/coolingwindow.cpp" line="20"/>
        <location filename="../../src/editing/heatwindow.cpp" line="84"/>
        <location filename="../../src/editing/predrywindow.cpp" line="63"/>
        <location filename="../../src/editing/vacwindow.cpp" line="80"/>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <location filename="../../src/editing/coolingwindow.cpp" line="31"/>
        <location filename="../../src/editing/coolingwindow.cpp" line="58"/>
        <source>Cooling</source>
        <translation>Cooling</translation>
    </message>
    <message>
        <location filename="../../src/editing/predrywindow.cpp" line="83"/>
        <location filename="../../src/editing/predrywindow.cpp" line="125"/>
        <source>Predry</source>
        <translation>Predry</translation>
    </message>
    <message>
        <location filename="../../src/editing/vacwindow.cpp" line="46"/>
        <source>1. Vacuum</source>
        <translation>1. Vacuum</translation>
    </message>
    <message>
        <location filename="../../src/editing/vacwindow.cpp" line="56"/>
        <source>2. Vacuum</source>
        <translation>2. Vacuum</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="102"/>
        <source>Could not create AppData directory!</source>
        <translation>Could not create AppData directory!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="105"/>
        <source>Could not create Local directory!</source>
        <translation>Could not create Local directory!</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="42"/>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="43"/>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="44"/>
        <source>&amp;Export</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="45"/>
        <source>&amp;Import</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="46"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="47"/>
        <location filename="../../src/app/menus.cpp" line="48"/>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="49"/>
        <source>&amp;Load</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="50"/>
        <source>&amp;Prepare</source>
        <translation>&amp;Prepare</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="51"/>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="79"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="93"/>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="97"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="98"/>
        <source>&amp;Contents</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="101"/>
        <source>&amp;Instructions</source>
        <translation>&amp;Instructions</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="103"/>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="137"/>
        <location filename="../../src/programs/startup.cpp" line="177"/>
        <source>Loaded programs</source>
        <translation>Loaded programs</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="138"/>
        <location filename="../../src/programs/startup.cpp" line="179"/>
        <source>Programs for editing</source>
        <translation>Programs for editing</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="207"/>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="175"/>
        <source>&lt;font size = 4 color = black &gt; Am Beispielhof 47, 98765 Musterstadt &lt;/font&gt;</source>
        <translation>&lt;font size = 4 color = black &gt; Am Beispielhof 47, 98765 Musterstadt &lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="176"/>
        <source>&lt;font size = 4 color = black &gt; Germany &lt;/font&gt;</source>
        <translation>&lt;font size = 4 color = black &gt; Germany &lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="136"/>
        <location filename="../../src/programs/startup.cpp" line="218"/>
        <source>opened program list: </source>
        <translation>opened program list: </translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="225"/>
        <location filename="../../src/tables/listops.cpp" line="196"/>
        <source>The template program ./data/empty.xml could not be read. New programs and exports are not possible.</source>
        <translation>The template program ./data/empty.xml could not be read. New programs and exports are not possible.</translation>
    </message>
    <message>
        <location filename="../../src/programs/programset.cpp" line="68"/>
        <source>The program file %1 could not be read. Only the programs before it were loaded.</source>
        <translation>The program file %1 could not be read. Only the programs before it were loaded.</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="247"/>
        <source>Could not create home working directory!</source>
        <translation>Could not create home working directory!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="255"/>
        <source>Could not create home programs directory!</source>
        <translation>Could not create home programs directory!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="287"/>
        <source>Could not create program directory!</source>
        <translation>Could not create program directory!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="289"/>
        <source>Could not copy programs!</source>
        <translation>Could not copy programs!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="341"/>
        <source>Save programs selection?</source>
        <translation>Save programs selection?</translation>
    </message>
    <message>
        <location filename="../../src/tables/tables.cpp" line="66"/>
        <source>Nr.;Material;Name</source>
        <translation>Nr.;Material;Name</translation>
    </message>
    <message>
        <location filename="../../src/tables/listops.cpp" line="110"/>
        <location filename="../../src/tables/listops.cpp" line="137"/>
        <location filename="../../src/tables/tables.cpp" line="213"/>
        <source>All 300 program slots occupied!</source>
        <translation>All 300 program slots occupied!</translation>
    </message>
    <message>
        <location filename="../../src/tables/listops.cpp" line="191"/>
        <source>Please enter program name and material</source>
        <translation>Please enter program name and material</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="51"/>
        <source>1. Heating</source>
        <translation>1. Heating</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="62"/>
        <source>2. Heating</source>
        <translation>2. Heating</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="110"/>
        <source>&lt;b&gt;PEAK</source>
        <translation>&lt;b&gt;PEAK</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="113"/>
        <source>&lt;b&gt;PLATEAU</source>
        <translation>&lt;b&gt;PLATEAU</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="38"/>
        <source>Same name for all languages</source>
        <translation>Same name for all languages</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="52"/>
        <location filename="../../src/editing/namewindow.cpp" line="98"/>
        <location filename="../../src/tables/listops.cpp" line="158"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="67"/>
        <location filename="../../src/tables/listops.cpp" line="148"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="71"/>
        <location filename="../../src/tables/listops.cpp" line="172"/>
        <location filename="../../src/tables/listops.cpp" line="177"/>
        <source>Program name</source>
        <translation>Program name</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="11"/>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="12"/>
        <source>Opaquer</source>
        <translation>Opaquer</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="14"/>
        <source>Shoulder</source>
        <translation>Shoulder</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="5"/>
        <source>Dentin</source>
        <translation>Dentin</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="8"/>
        <source>Incisal</source>
        <translation>Incisal</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="3"/>
        <source>Add-on</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="7"/>
        <source>Glaze</source>
        <translation>Glaze</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="15"/>
        <source>Stain</source>
        <translation>Stain</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="4"/>
        <source>Bonder</source>
        <translation>Bonder</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="6"/>
        <source>Gingiva</source>
        <translation>Gingiva</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="10"/>
        <source>Liner</source>
        <translation>Liner</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="16"/>
        <source>ZrVeneer</source>
        <translation>ZrVeneer</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="9"/>
        <source>LS2</source>
        <translation>LS2</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="13"/>
        <source>PressCer</source>
        <translation>PressCer</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="38"/>
        <source>Load programs</source>
        <translation>Load programs</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="42"/>
        <source>Save programs</source>
        <translation>Save programs</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="46"/>
        <source>Delete programs</source>
        <translation>Delete programs</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="82"/>
        <source>existing programs;</source>
        <translation>existing programs;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="91"/>
        <source>Show preinstalled programs</source>
        <translation>Show preinstalled programs</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="55"/>
        <location filename="../../src/transfer/sets.cpp" line="146"/>
        <location filename="../../src/transfer/sets.cpp" line="284"/>
        <source>No program selected!</source>
        <translation>No program selected!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="118"/>
        <location filename="../../src/transfer/pctransfer.cpp" line="77"/>
        <location filename="../../src/transfer/sets.cpp" line="165"/>
        <source>No programs in right table!</source>
        <translation>No programs in right table!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="185"/>
        <source>_ not allowed as first character of name</source>
        <translation>_ not allowed as first character of name</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="188"/>
        <source>not allowed in filename!</source>
        <translation>not allowed in filename!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="191"/>
        <source>No valid name entered!</source>
        <translation>No valid name entered!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="199"/>
        <source>Overwrite existing program?</source>
        <translation>Overwrite existing program?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="212"/>
        <location filename="../../src/transfer/sets.cpp" line="228"/>
        <source>Could not access path!</source>
        <translation>Could not access path!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="217"/>
        <location filename="../../src/transfer/sets.cpp" line="234"/>
        <source>Programs could not be saved!</source>
        <translation>Programs could not be saved!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="226"/>
        <source>file could not be deleted!</source>
        <translation>file could not be deleted!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="232"/>
        <source>could not delete folder!</source>
        <translation>could not delete folder!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="267"/>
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
        <location filename="../../src/transfer/drivewindows.cpp" line="73"/>
        <source>Drive;Label;</source>
        <translation>Drive;Label;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="106"/>
        <source>Select USB drive:</source>
        <translation>Select USB drive:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="38"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="44"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="50"/>
        <source>No drive selected!</source>
        <translation>No drive selected!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="95"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="68"/>
        <source>Overwrite existing file?</source>
        <translation>Overwrite existing file?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="84"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="137"/>
        <source>The selected USB stick is no longer available. Nothing was changed on it.</source>
        <translation>The selected USB stick is no longer available. Nothing was changed on it.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="90"/>
        <source>Export failed: programs.qpk could not be written to the USB stick.</source>
        <translation>Export failed: programs.qpk could not be written to the USB stick.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="100"/>
        <source>Export finished! USB stick can be ejected now and removed afterwards.</source>
        <translation>Export finished! USB stick can be ejected now and removed afterwards.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="115"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="120"/>
        <source>USB drive</source>
        <translation>USB drive</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="116"/>
        <source>No programs found on selected location</source>
        <translation>No programs found on selected location</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="134"/>
        <source>Delete existing file?</source>
        <translation>Delete existing file?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="151"/>
        <source>Preparing finished. USB Stick can be ejected now and removed afterwards.</source>
        <translation>Preparing finished. USB Stick can be ejected now and removed afterwards.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="153"/>
        <source>Preparing failed: the USB stick could not be prepared.</source>
        <translation>Preparing failed: the USB stick could not be prepared.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="92"/>
        <source>Export failed: the program files could not be written.</source>
        <translation>Export failed: the program files could not be written.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="100"/>
        <source>Export failed: the archive could not be created.</source>
        <translation>Export failed: the archive could not be created.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="136"/>
        <source>The transfer could not start: transfer.lock in the program&apos;s data folder is not a lock file and could not be removed. Please remove it and try again.</source>
        <translation>The transfer could not start: transfer.lock in the program&apos;s data folder is not a lock file and could not be removed. Please remove it and try again.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="140"/>
        <source>The transfer could not start: the program&apos;s data folder %1 cannot be written. Please check its access rights and try again.</source>
        <translation>The transfer could not start: the program&apos;s data folder %1 cannot be written. Please check its access rights and try again.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="145"/>
        <source>The transfer could not start: another computer holds the transfer lock %1. If no transfer is running there, please remove this file and try again.</source>
        <translation>The transfer could not start: another computer holds the transfer lock %1. If no transfer is running there, please remove this file and try again.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="150"/>
        <source>Another transfer is running. Please try again when it has finished.</source>
        <translation>Another transfer is running. Please try again when it has finished.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="161"/>
        <source>The archive could not be written on this computer: the archive library is missing. Nothing was exported.</source>
        <translation>The archive could not be written on this computer: the archive library is missing. Nothing was exported.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="165"/>
        <source>The archive could not be read on this computer: the archive library is missing. The loaded programs were kept.</source>
        <translation>The archive could not be read on this computer: the archive library is missing. The loaded programs were kept.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="178"/>
        <source>The archive is too large or holds too many files to be a program set. The loaded programs were kept.</source>
        <translation>The archive is too large or holds too many files to be a program set. The loaded programs were kept.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="197"/>
        <source>Could not copy programs.qpk for selected device</source>
        <translation>Could not copy programs.qpk for selected device</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="203"/>
        <source>Could not delete programs.qpk</source>
        <translation>Could not delete programs.qpk</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="218"/>
        <source>Could not delete import folder</source>
        <translation>Could not delete import folder</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="222"/>
        <source>The programs could not be unpacked completely (is the disk full?). The loaded programs were kept.</source>
        <translation>The programs could not be unpacked completely (is the disk full?). The loaded programs were kept.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="228"/>
        <source>The archive is damaged (it ends too early). The loaded programs were kept.</source>
        <translation>The archive is damaged (it ends too early). The loaded programs were kept.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="231"/>
        <source>The archive is damaged or holds no programs. The loaded programs were kept.</source>
        <translation>The archive is damaged or holds no programs. The loaded programs were kept.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="235"/>
        <source>Files of the archive that are too large to be programs were skipped.</source>
        <translation>Files of the archive that are too large to be programs were skipped.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="47"/>
        <source>Select file</source>
        <translation>Select file</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="35"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="72"/>
        <source>Select folder</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="61"/>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="30"/>
        <source>Look in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="32"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Folder:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="33"/>
        <source>File &amp;name:</source>
        <translation>File &amp;name:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="34"/>
        <source>Files of type:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="57"/>
        <location filename="../../src/transfer/pctransfer.cpp" line="90"/>
        <source>This folder is used by the program itself. Please select another folder!</source>
        <translation>This folder is used by the program itself. Please select another folder!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="104"/>
        <source>Export failed: programs.qpk could not be written to the selected folder.</source>
        <translation>Export failed: programs.qpk could not be written to the selected folder.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="109"/>
        <source>Programs were exported to PC successful!</source>
        <translation>Programs were exported to PC successful!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="29"/>
        <source>Program name;</source>
        <translation>Program name;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="82"/>
        <source>The template program ./data/empty.xml could not be read. The Kelvane file was not imported.</source>
        <translation>The template program ./data/empty.xml could not be read. The Kelvane file was not imported.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="89"/>
        <source>Kelvane import: </source>
        <translation>Kelvane import: </translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="84"/>
        <source>The Kelvane file could not be read. The loaded programs were kept.</source>
        <translation>The Kelvane file could not be read. The loaded programs were kept.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="95"/>
        <source>The Kelvane file holds more programs than fit into the list. Only the first %1 were imported.</source>
        <translation>The Kelvane file holds more programs than fit into the list. Only the first %1 were imported.</translation>
    </message>
</context>
</TS>
