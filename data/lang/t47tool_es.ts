<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>T47progs</name>
    <message>
        <location filename="../../src/app/popups.cpp" line="233"/>
        <source>Only programs in the right table can be edited!</source>
        <translation>¡Solo se pueden editar los programas de la tabla derecha!</translation>
    </message>
    <message>
        <location filename="../../src/editing/coolingwindow.cpp" line="20"/>
        <location filename="../../src/editing/heatwindow.cpp" line="84"/>
        <location filename="../../src/editing/predrywindow.cpp" line="63"/>
        <location filename="../../src/editing/vacwindow.cpp" line="80"/>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location filename="../../src/editing/coolingwindow.cpp" line="31"/>
        <location filename="../../src/editing/coolingwindow.cpp" line="58"/>
        <source>Cooling</source>
        <translation>Enfriamiento</translation>
    </message>
    <message>
        <location filename="../../src/editing/predrywindow.cpp" line="83"/>
        <location filename="../../src/editing/predrywindow.cpp" line="125"/>
        <source>Predry</source>
        <translation>Presecado</translation>
    </message>
    <message>
        <location filename="../../src/editing/vacwindow.cpp" line="46"/>
        <source>1. Vacuum</source>
        <translation>1.er vacío</translation>
    </message>
    <message>
        <location filename="../../src/editing/vacwindow.cpp" line="56"/>
        <source>2. Vacuum</source>
        <translation>2.º vacío</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="102"/>
        <source>Could not create AppData directory!</source>
        <translation>¡No se pudo crear la carpeta AppData!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="105"/>
        <source>Could not create Local directory!</source>
        <translation>¡No se pudo crear la carpeta Local!</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="42"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="43"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="44"/>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="45"/>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="46"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="47"/>
        <location filename="../../src/app/menus.cpp" line="48"/>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="49"/>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="50"/>
        <source>&amp;Prepare</source>
        <translation>&amp;Preparar</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="51"/>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="79"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="93"/>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="97"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="98"/>
        <source>&amp;Contents</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="101"/>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="103"/>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="137"/>
        <location filename="../../src/programs/startup.cpp" line="177"/>
        <source>Loaded programs</source>
        <translation>Programas cargados</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="138"/>
        <location filename="../../src/programs/startup.cpp" line="179"/>
        <source>Programs for editing</source>
        <translation>Programas para editar</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="207"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="175"/>
        <source>&lt;font size = 4 color = black &gt; Am Beispielhof 47, 98765 Musterstadt &lt;/font&gt;</source>
        <translation>&lt;font size = 4 color = black &gt; Am Beispielhof 47, 98765 Musterstadt &lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="176"/>
        <source>&lt;font size = 4 color = black &gt; Germany &lt;/font&gt;</source>
        <translation>&lt;font size = 4 color = black &gt; Alemania &lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="136"/>
        <location filename="../../src/programs/startup.cpp" line="218"/>
        <source>opened program list: </source>
        <translation>Lista de programas abierta: </translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="225"/>
        <location filename="../../src/tables/listops.cpp" line="196"/>
        <source>The template program ./data/empty.xml could not be read. New programs and exports are not possible.</source>
        <translation>No se pudo leer el programa plantilla ./data/empty.xml. No es posible crear programas nuevos ni exportar.</translation>
    </message>
    <message>
        <location filename="../../src/programs/programset.cpp" line="68"/>
        <source>The program file %1 could not be read. Only the programs before it were loaded.</source>
        <translation>No se pudo leer el archivo de programa %1. Solo se cargaron los programas anteriores.</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="247"/>
        <source>Could not create home working directory!</source>
        <translation>¡No se pudo crear la carpeta de trabajo del usuario!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="255"/>
        <source>Could not create home programs directory!</source>
        <translation>¡No se pudo crear la carpeta de programas del usuario!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="287"/>
        <source>Could not create program directory!</source>
        <translation>¡No se pudo crear la carpeta de programas!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="289"/>
        <source>Could not copy programs!</source>
        <translation>¡No se pudieron copiar los programas!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="341"/>
        <source>Save programs selection?</source>
        <translation>¿Guardar la selección de programas?</translation>
    </message>
    <message>
        <location filename="../../src/tables/tables.cpp" line="66"/>
        <source>Nr.;Material;Name</source>
        <translation>N.º;Material;Nombre</translation>
    </message>
    <message>
        <location filename="../../src/tables/listops.cpp" line="110"/>
        <location filename="../../src/tables/listops.cpp" line="137"/>
        <location filename="../../src/tables/tables.cpp" line="213"/>
        <source>All 300 program slots occupied!</source>
        <translation>¡Las 300 posiciones de programa están ocupadas!</translation>
    </message>
    <message>
        <location filename="../../src/tables/listops.cpp" line="191"/>
        <source>Please enter program name and material</source>
        <translation>Introduzca el nombre del programa y el material</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="51"/>
        <source>1. Heating</source>
        <translation>1.er calentamiento</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="62"/>
        <source>2. Heating</source>
        <translation>2.º calentamiento</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="110"/>
        <source>&lt;b&gt;PEAK</source>
        <translation>&lt;b&gt;SUBIDA</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="113"/>
        <source>&lt;b&gt;PLATEAU</source>
        <translation>&lt;b&gt;MANTENIMIENTO</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="38"/>
        <source>Same name for all languages</source>
        <translation>Igual para todos los idiomas</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="52"/>
        <location filename="../../src/editing/namewindow.cpp" line="98"/>
        <location filename="../../src/tables/listops.cpp" line="158"/>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>Nombre del programa</translation>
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
        <translation>Hombro</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="5"/>
        <source>Dentin</source>
        <translation>Dentina</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="8"/>
        <source>Incisal</source>
        <translation>Incisal</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="3"/>
        <source>Add-on</source>
        <translation>Retoque</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="7"/>
        <source>Glaze</source>
        <translation>Glaseado</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="15"/>
        <source>Stain</source>
        <translation>Maquill.</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="4"/>
        <source>Bonder</source>
        <translation>Bonder</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="6"/>
        <source>Gingiva</source>
        <translation>Encía</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="10"/>
        <source>Liner</source>
        <translation>Liner</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="16"/>
        <source>ZrVeneer</source>
        <translation>Cerám. Zr</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="9"/>
        <source>LS2</source>
        <translation>LS2</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="13"/>
        <source>PressCer</source>
        <translation>Prensada</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="38"/>
        <source>Load programs</source>
        <translation>Cargar programas</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="42"/>
        <source>Save programs</source>
        <translation>Guardar programas</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="46"/>
        <source>Delete programs</source>
        <translation>Eliminar programas</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="82"/>
        <source>existing programs;</source>
        <translation>Programas existentes;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="91"/>
        <source>Show preinstalled programs</source>
        <translation>Mostrar programas preinstalados</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="55"/>
        <location filename="../../src/transfer/sets.cpp" line="146"/>
        <location filename="../../src/transfer/sets.cpp" line="284"/>
        <source>No program selected!</source>
        <translation>¡No se ha seleccionado ningún programa!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="118"/>
        <location filename="../../src/transfer/pctransfer.cpp" line="77"/>
        <location filename="../../src/transfer/sets.cpp" line="165"/>
        <source>No programs in right table!</source>
        <translation>¡No hay programas en la tabla derecha!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="185"/>
        <source>_ not allowed as first character of name</source>
        <translation>_ no está permitido como primer carácter del nombre</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="188"/>
        <source>not allowed in filename!</source>
        <translation>¡no están permitidos en el nombre de archivo!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="191"/>
        <source>No valid name entered!</source>
        <translation>¡No se ha introducido ningún nombre válido!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="199"/>
        <source>Overwrite existing program?</source>
        <translation>¿Sobrescribir el conjunto de programas existente?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="212"/>
        <location filename="../../src/transfer/sets.cpp" line="228"/>
        <source>Could not access path!</source>
        <translation>¡No se pudo acceder a la ruta!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="217"/>
        <location filename="../../src/transfer/sets.cpp" line="234"/>
        <source>Programs could not be saved!</source>
        <translation>¡No se pudieron guardar los programas!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="226"/>
        <source>file could not be deleted!</source>
        <translation>¡No se pudo eliminar el archivo!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="232"/>
        <source>could not delete folder!</source>
        <translation>¡No se pudo eliminar la carpeta!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="267"/>
        <source>Can not delete %1 programs</source>
        <translation>No se pueden eliminar los programas %1</translation>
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
        <location filename="../../src/transfer/drivewindows.cpp" line="73"/>
        <source>Drive;Label;</source>
        <translation>Unidad;Etiqueta;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="106"/>
        <source>Select USB drive:</source>
        <translation>Seleccione la memoria USB:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="38"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="44"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="50"/>
        <source>No drive selected!</source>
        <translation>¡No se ha seleccionado ninguna memoria USB!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="95"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="68"/>
        <source>Overwrite existing file?</source>
        <translation>¿Sobrescribir el archivo existente?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="84"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="137"/>
        <source>The selected USB stick is no longer available. Nothing was changed on it.</source>
        <translation>La memoria USB seleccionada ya no está disponible. No se ha modificado nada en ella.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="90"/>
        <source>Export failed: programs.qpk could not be written to the USB stick.</source>
        <translation>Error en la exportación: no se pudo escribir programs.qpk en la memoria USB.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="100"/>
        <source>Export finished! USB stick can be ejected now and removed afterwards.</source>
        <translation>¡Exportación finalizada! Ahora puede expulsar la memoria USB y después retirarla.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="115"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="120"/>
        <source>USB drive</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="116"/>
        <source>No programs found on selected location</source>
        <translation>No se encontraron programas en la ubicación seleccionada</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="134"/>
        <source>Delete existing file?</source>
        <translation>¿Eliminar el archivo existente?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="151"/>
        <source>Preparing finished. USB Stick can be ejected now and removed afterwards.</source>
        <translation>Preparación finalizada. Ahora puede expulsar la memoria USB y después retirarla.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="153"/>
        <source>Preparing failed: the USB stick could not be prepared.</source>
        <translation>Error en la preparación: no se pudo preparar la memoria USB.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="92"/>
        <source>Export failed: the program files could not be written.</source>
        <translation>Error en la exportación: no se pudieron escribir los archivos de programa.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="100"/>
        <source>Export failed: the archive could not be created.</source>
        <translation>Error en la exportación: no se pudo crear el archivo .qpk.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="136"/>
        <source>The transfer could not start: transfer.lock in the program&apos;s data folder is not a lock file and could not be removed. Please remove it and try again.</source>
        <translation>La transferencia no pudo iniciarse: transfer.lock en la carpeta de datos del programa no es un archivo de bloqueo y no se pudo eliminar. Elimínelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="140"/>
        <source>The transfer could not start: the program&apos;s data folder %1 cannot be written. Please check its access rights and try again.</source>
        <translation>La transferencia no pudo iniciarse: no se puede escribir en la carpeta de datos del programa %1. Compruebe los permisos de acceso de la carpeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="145"/>
        <source>The transfer could not start: another computer holds the transfer lock %1. If no transfer is running there, please remove this file and try again.</source>
        <translation>La transferencia no pudo iniciarse: otro ordenador tiene el bloqueo de transferencia %1. Si en ese ordenador no se está realizando ninguna transferencia, elimine este archivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="150"/>
        <source>Another transfer is running. Please try again when it has finished.</source>
        <translation>Hay otra transferencia en curso. Inténtelo de nuevo cuando haya terminado.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="161"/>
        <source>The archive could not be written on this computer: the archive library is missing. Nothing was exported.</source>
        <translation>El archivo .qpk no se puede escribir en este ordenador: falta la biblioteca de archivado. No se ha exportado nada.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="165"/>
        <source>The archive could not be read on this computer: the archive library is missing. The loaded programs were kept.</source>
        <translation>El archivo .qpk no se puede leer en este ordenador: falta la biblioteca de archivado. Se han conservado los programas cargados.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="178"/>
        <source>The archive is too large or holds too many files to be a program set. The loaded programs were kept.</source>
        <translation>El archivo .qpk es demasiado grande o contiene demasiados archivos para ser un conjunto de programas. Se han conservado los programas cargados.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="197"/>
        <source>Could not copy programs.qpk for selected device</source>
        <translation>No se pudo copiar programs.qpk del dispositivo seleccionado</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="203"/>
        <source>Could not delete programs.qpk</source>
        <translation>No se pudo eliminar programs.qpk</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="218"/>
        <source>Could not delete import folder</source>
        <translation>No se pudo eliminar la carpeta de importación</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="222"/>
        <source>The programs could not be unpacked completely (is the disk full?). The loaded programs were kept.</source>
        <translation>No se pudieron extraer todos los programas (¿está lleno el disco?). Se han conservado los programas cargados.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="228"/>
        <source>The archive is damaged (it ends too early). The loaded programs were kept.</source>
        <translation>El archivo .qpk está dañado (está incompleto). Se han conservado los programas cargados.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="231"/>
        <source>The archive is damaged or holds no programs. The loaded programs were kept.</source>
        <translation>El archivo .qpk está dañado o no contiene programas. Se han conservado los programas cargados.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="235"/>
        <source>Files of the archive that are too large to be programs were skipped.</source>
        <translation>Se han omitido los archivos del archivo .qpk que son demasiado grandes para ser programas.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="47"/>
        <source>Select file</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="35"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="72"/>
        <source>Select folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="61"/>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="30"/>
        <source>Look in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="32"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Carpeta:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="33"/>
        <source>File &amp;name:</source>
        <translation>&amp;Nombre de archivo:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="34"/>
        <source>Files of type:</source>
        <translation>Tipo de archivo:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="57"/>
        <location filename="../../src/transfer/pctransfer.cpp" line="90"/>
        <source>This folder is used by the program itself. Please select another folder!</source>
        <translation>Esta carpeta la utiliza el propio programa. ¡Seleccione otra carpeta!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="104"/>
        <source>Export failed: programs.qpk could not be written to the selected folder.</source>
        <translation>Error en la exportación: no se pudo escribir programs.qpk en la carpeta seleccionada.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="109"/>
        <source>Programs were exported to PC successful!</source>
        <translation>¡Los programas se exportaron correctamente al PC!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="29"/>
        <source>Program name;</source>
        <translation>Nombre del programa;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="82"/>
        <source>The template program ./data/empty.xml could not be read. The Kelvane file was not imported.</source>
        <translation>No se pudo leer el programa plantilla ./data/empty.xml. El archivo Kelvane no se ha importado.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="89"/>
        <source>Kelvane import: </source>
        <translation>Importación Kelvane: </translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="84"/>
        <source>The Kelvane file could not be read. The loaded programs were kept.</source>
        <translation>No se pudo leer el archivo Kelvane. Se han conservado los programas cargados.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="95"/>
        <source>The Kelvane file holds more programs than fit into the list. Only the first %1 were imported.</source>
        <translation>El archivo Kelvane contiene más programas de los que caben en la lista. Solo se importaron los primeros %1.</translation>
    </message>
</context>
</TS>
