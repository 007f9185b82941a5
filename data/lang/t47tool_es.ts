<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>T47progs</name>
    <message>
        <location filename="../../src/app/popups.cpp" line="179"/>
        <source>Only programs in the right table can be edited!</source>
        <translation>¡Solo se pueden editar los programas de la tabla derecha!</translation>
    </message>
    <message>
        <location filename="../../src/editing/coolingwindow.cpp" line="30"/>
        <location filename="../../src/editing/heatwindow.cpp" line="144"/>
        <location filename="../../src/editing/predrywindow.cpp" line="73"/>
        <location filename="../../src/editing/vacwindow.cpp" line="99"/>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location filename="../../src/editing/coolingwindow.cpp" line="60"/>
        <location filename="../../src/editing/coolingwindow.cpp" line="107"/>
        <source>Cooling</source>
        <translation>Enfriamiento</translation>
    </message>
    <message>
        <location filename="../../src/editing/predrywindow.cpp" line="105"/>
        <location filename="../../src/editing/predrywindow.cpp" line="169"/>
        <source>Predry</source>
        <translation>Presecado</translation>
    </message>
    <message>
        <location filename="../../src/editing/vacwindow.cpp" line="53"/>
        <source>1. Vacuum</source>
        <translation>1.er vacío</translation>
    </message>
    <message>
        <location filename="../../src/editing/vacwindow.cpp" line="64"/>
        <source>2. Vacuum</source>
        <translation>2.º vacío</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="92"/>
        <source>Could not create AppData directory!</source>
        <translation>¡No se pudo crear la carpeta AppData!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="95"/>
        <source>Could not create Local directory!</source>
        <translation>¡No se pudo crear la carpeta Local!</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="43"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="44"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="45"/>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="46"/>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="47"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="48"/>
        <location filename="../../src/app/menus.cpp" line="49"/>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="50"/>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="51"/>
        <source>&amp;Prepare</source>
        <translation>&amp;Preparar</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="52"/>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="73"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="87"/>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="91"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="92"/>
        <source>&amp;Contents</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="95"/>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="97"/>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="131"/>
        <location filename="../../src/programs/startup.cpp" line="164"/>
        <source>Loaded programs</source>
        <translation>Programas cargados</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="132"/>
        <location filename="../../src/programs/startup.cpp" line="166"/>
        <source>Programs for editing</source>
        <translation>Programas para editar</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="165"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="173"/>
        <source>&lt;font size = 4 color = black &gt; Am Beispielhof 47, 98765 Musterstadt &lt;/font&gt;</source>
        <translation>&lt;font size = 4 color = black &gt; Am Beispielhof 47, 98765 Musterstadt &lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="174"/>
        <source>&lt;font size = 4 color = black &gt; Germany &lt;/font&gt;</source>
        <translation>&lt;font size = 4 color = black &gt; Alemania &lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="130"/>
        <location filename="../../src/programs/startup.cpp" line="202"/>
        <source>opened program list: </source>
        <translation>lista de programas abierta: </translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="209"/>
        <location filename="../../src/tables/listops.cpp" line="242"/>
        <source>The template program ./data/empty.xml could not be read. New programs and exports are not possible.</source>
        <translation>No se pudo leer el programa plantilla ./data/empty.xml. No es posible crear programas nuevos ni exportar.</translation>
    </message>
    <message>
        <location filename="../../src/programs/programset.cpp" line="48"/>
        <source>The program file %1 could not be read. Only the programs before it were loaded.</source>
        <translation>No se pudo leer el archivo de programa %1. Solo se cargaron los programas anteriores.</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="230"/>
        <source>Could not create home working directory!</source>
        <translation>¡No se pudo crear la carpeta de trabajo del usuario!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="233"/>
        <source>Could not create home programs directory!</source>
        <translation>¡No se pudo crear la carpeta de programas del usuario!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="245"/>
        <source>Could not create program directory!</source>
        <translation>¡No se pudo crear la carpeta de programas!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="251"/>
        <source>Could not copy programs!</source>
        <translation>¡No se pudieron copiar los programas!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="309"/>
        <source>Save programs selection?</source>
        <translation>¿Guardar la selección de programas?</translation>
    </message>
    <message>
        <location filename="../../src/tables/tables.cpp" line="53"/>
        <source>Nr.;Material;Name</source>
        <translation>N.º;Material;Nombre</translation>
    </message>
    <message>
        <location filename="../../src/tables/listops.cpp" line="124"/>
        <location filename="../../src/tables/listops.cpp" line="154"/>
        <location filename="../../src/tables/listops.cpp" line="161"/>
        <location filename="../../src/tables/tables.cpp" line="170"/>
        <source>All 300 program slots occupied!</source>
        <translation>¡Las 300 posiciones de programa están ocupadas!</translation>
    </message>
    <message>
        <location filename="../../src/tables/listops.cpp" line="236"/>
        <source>Please enter program name and material</source>
        <translation>Introduzca el nombre del programa y el material</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="67"/>
        <source>1. Heating</source>
        <translation>1.er calentamiento</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="79"/>
        <source>2. Heating</source>
        <translation>2.º calentamiento</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="178"/>
        <source>&lt;b&gt;PEAK</source>
        <translation>&lt;b&gt;SUBIDA</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="181"/>
        <source>&lt;b&gt;PLATEAU</source>
        <translation>&lt;b&gt;MANTENIMIENTO</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="46"/>
        <source>Same name for all languages</source>
        <translation>Igual para todos los idiomas</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="60"/>
        <location filename="../../src/editing/namewindow.cpp" line="125"/>
        <location filename="../../src/tables/listops.cpp" line="192"/>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>Nombre del programa</translation>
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
        <translation>Hombro</translation>
    </message>
    <message>
        <source>Dentin</source>
        <translation>Dentina</translation>
    </message>
    <message>
        <source>Incisal</source>
        <translation>Incisal</translation>
    </message>
    <message>
        <source>Add-on</source>
        <translation>Retoque</translation>
    </message>
    <message>
        <source>Glaze</source>
        <translation>Glaseado</translation>
    </message>
    <message>
        <source>Stain</source>
        <translation>Maquill.</translation>
    </message>
    <message>
        <source>Bonder</source>
        <translation>Bonder</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Encía</translation>
    </message>
    <message>
        <source>Liner</source>
        <translation>Liner</translation>
    </message>
    <message>
        <source>ZrVeneer</source>
        <translation>Cerám. Zr</translation>
    </message>
    <message>
        <source>LS2</source>
        <translation>LS2</translation>
    </message>
    <message>
        <source>PressCer</source>
        <translation>Prensada</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Load programs</source>
        <translation>Cargar programas</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Save programs</source>
        <translation>Guardar programas</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Delete programs</source>
        <translation>Borrar programas</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>existing programs;</source>
        <translation>programas existentes;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Show preinstalled programs</source>
        <translation>Mostrar programas preinstalados</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>No program selected!</source>
        <translation>¡No se ha seleccionado ningún programa!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>No programs in right table!</source>
        <translation>¡No hay programas en la tabla derecha!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>_ not allowed as first character of name</source>
        <translation>_ no está permitido como primer carácter del nombre</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>not allowed in filename!</source>
        <translation>no permitidos en el nombre de archivo</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>No valid name entered!</source>
        <translation>¡No se ha introducido ningún nombre válido!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Overwrite existing program?</source>
        <translation>¿Sobrescribir el programa existente?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Could not access path!</source>
        <translation>¡No se pudo acceder a la ruta!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>could not delete folder!</source>
        <translation>¡no se pudo borrar la carpeta!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Programs could not be saved!</source>
        <translation>¡No se pudieron guardar los programas!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Can not delete %1 programs</source>
        <translation>No se pueden borrar los programas %1</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="33"/>
        <source>Export programs</source>
        <translation>Exportar programas</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="36"/>
        <source>Import programs</source>
        <translation>Importar programas</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="39"/>
        <source>Prepare USB drive</source>
        <translation>Preparar memoria USB</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="42"/>
        <source>Import Kelvane programs</source>
        <translation>Importar programas Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="70"/>
        <source>Drive;Label;</source>
        <translation>Unidad;Etiqueta;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="105"/>
        <source>Select USB drive:</source>
        <translation>Seleccione la unidad USB:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="65"/>
        <source>No drive selected!</source>
        <translation>¡No se ha seleccionado ninguna unidad!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="105"/>
        <source>Overwrite existing file?</source>
        <translation>¿Sobrescribir el archivo existente?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="119"/>
        <source>Export failed: programs.qpk could not be written to the USB stick.</source>
        <translation>Error en la exportación: no se pudo escribir programs.qpk en la memoria USB.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="128"/>
        <source>Export finished! USB stick can be ejected now and removed afterwards.</source>
        <translation>¡Exportación finalizada! Ahora puede expulsar la memoria USB y después retirarla.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="139"/>
        <source>USB drive</source>
        <translation>Unidad USB</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="142"/>
        <source>No programs found on selected location</source>
        <translation>No se encontraron programas en la ubicación seleccionada</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="160"/>
        <source>Delete existing file?</source>
        <translation>¿Borrar el archivo existente?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="175"/>
        <source>Preparing finished. USB Stick can be ejected now and removed afterwards.</source>
        <translation>Preparación finalizada. Ahora puede expulsar la memoria USB y después retirarla.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="177"/>
        <source>Preparing failed: the USB stick could not be prepared.</source>
        <translation>Error en la preparación: no se pudo preparar la memoria USB.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="75"/>
        <source>Export failed: the program files could not be written.</source>
        <translation>Error en la exportación: no se pudieron escribir los archivos de programa.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="83"/>
        <source>Export failed: the archive could not be created.</source>
        <translation>Error en la exportación: no se pudo crear el paquete.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="125"/>
        <source>Could not copy programs.qpk for selected device</source>
        <translation>No se pudo copiar programs.qpk del dispositivo seleccionado</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="131"/>
        <source>Could not delete programs.qpk</source>
        <translation>No se pudo eliminar programs.qpk</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="149"/>
        <source>Could not delete import folder</source>
        <translation>No se pudo eliminar la carpeta de importación</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="152"/>
        <source>The archive is damaged or holds no programs. The loaded programs were kept.</source>
        <translation>El paquete está dañado o no contiene programas. Se han conservado los programas cargados.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="27"/>
        <source>Select file</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="28"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="47"/>
        <source>Select folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="37"/>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="71"/>
        <source>Export failed: programs.qpk could not be written to the selected folder.</source>
        <translation>Error en la exportación: no se pudo escribir programs.qpk en la carpeta seleccionada.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="76"/>
        <source>Programs were exported to PC successful!</source>
        <translation>¡Los programas se exportaron correctamente al PC!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp"/>
        <source>Program name;</source>
        <translation>Nombre del programa;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp"/>
        <source>Kelvane import: </source>
        <translation>Importación Kelvane: </translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp"/>
        <source>The Kelvane file could not be read. The loaded programs were kept.</source>
        <translation>No se pudo leer el archivo Kelvane. Se han conservado los programas cargados.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp"/>
        <source>The Kelvane file holds more programs than fit into the list. Only the first %1 were imported.</source>
        <translation>El archivo Kelvane contiene más programas de los que caben en la lista. Solo se importaron los primeros %1.</translation>
    </message>
</context>
</TS>
