<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>T47progs</name>
    <message>
        <location filename="../../src/app/popups.cpp" line="233"/>
        <source>Only programs in the right table can be edited!</source>
        <translation>Só podem ser editados os programas da tabela da direita!</translation>
    </message>
    <message>
        <location filename="../../src/editing/coolingwindow.cpp" line="20"/>
        <location filename="../../src/editing/heatwindow.cpp" line="84"/>
        <location filename="../../src/editing/predrywindow.cpp" line="63"/>
        <location filename="../../src/editing/vacwindow.cpp" line="80"/>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <location filename="../../src/editing/coolingwindow.cpp" line="31"/>
        <location filename="../../src/editing/coolingwindow.cpp" line="58"/>
        <source>Cooling</source>
        <translation>Arrefecimento</translation>
    </message>
    <message>
        <location filename="../../src/editing/predrywindow.cpp" line="83"/>
        <location filename="../../src/editing/predrywindow.cpp" line="125"/>
        <source>Predry</source>
        <translation>Pré-secagem</translation>
    </message>
    <message>
        <location filename="../../src/editing/vacwindow.cpp" line="46"/>
        <source>1. Vacuum</source>
        <translation>1.º vácuo</translation>
    </message>
    <message>
        <location filename="../../src/editing/vacwindow.cpp" line="56"/>
        <source>2. Vacuum</source>
        <translation>2.º vácuo</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="102"/>
        <source>Could not create AppData directory!</source>
        <translation>Não foi possível criar a pasta AppData!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="105"/>
        <source>Could not create Local directory!</source>
        <translation>Não foi possível criar a pasta Local!</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="42"/>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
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
        <translation>&amp;Carregar</translation>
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
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="93"/>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="97"/>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="98"/>
        <source>&amp;Contents</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="101"/>
        <source>&amp;Instructions</source>
        <translation>&amp;Instruções</translation>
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
        <translation>Programas carregados</translation>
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
        <translation>&lt;font size = 4 color = black &gt; Alemanha &lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="136"/>
        <location filename="../../src/programs/startup.cpp" line="218"/>
        <source>opened program list: </source>
        <translation>Lista de programas aberta: </translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="225"/>
        <location filename="../../src/tables/listops.cpp" line="196"/>
        <source>The template program ./data/empty.xml could not be read. New programs and exports are not possible.</source>
        <translation>Não foi possível ler o programa modelo ./data/empty.xml. Não é possível criar novos programas nem exportar.</translation>
    </message>
    <message>
        <location filename="../../src/programs/programset.cpp" line="68"/>
        <source>The program file %1 could not be read. Only the programs before it were loaded.</source>
        <translation>Não foi possível ler o ficheiro de programa %1. Apenas os programas anteriores foram carregados.</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="247"/>
        <source>Could not create home working directory!</source>
        <translation>Não foi possível criar a pasta de trabalho do utilizador!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="255"/>
        <source>Could not create home programs directory!</source>
        <translation>Não foi possível criar a pasta de programas do utilizador!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="287"/>
        <source>Could not create program directory!</source>
        <translation>Não foi possível criar a pasta de programas!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="289"/>
        <source>Could not copy programs!</source>
        <translation>Não foi possível copiar os programas!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="341"/>
        <source>Save programs selection?</source>
        <translation>Guardar a seleção de programas?</translation>
    </message>
    <message>
        <location filename="../../src/tables/tables.cpp" line="66"/>
        <source>Nr.;Material;Name</source>
        <translation>N.º;Material;Nome</translation>
    </message>
    <message>
        <location filename="../../src/tables/listops.cpp" line="110"/>
        <location filename="../../src/tables/listops.cpp" line="137"/>
        <location filename="../../src/tables/tables.cpp" line="213"/>
        <source>All 300 program slots occupied!</source>
        <translation>Todas as 300 posições de programa estão ocupadas!</translation>
    </message>
    <message>
        <location filename="../../src/tables/listops.cpp" line="191"/>
        <source>Please enter program name and material</source>
        <translation>Introduza o nome do programa e o material</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="51"/>
        <source>1. Heating</source>
        <translation>1.º aquecimento</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="62"/>
        <source>2. Heating</source>
        <translation>2.º aquecimento</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="110"/>
        <source>&lt;b&gt;PEAK</source>
        <translation>&lt;b&gt;SUBIDA</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="113"/>
        <source>&lt;b&gt;PLATEAU</source>
        <translation>&lt;b&gt;MANUTENÇÃO</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="38"/>
        <source>Same name for all languages</source>
        <translation>Igual para todos os idiomas</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="52"/>
        <location filename="../../src/editing/namewindow.cpp" line="98"/>
        <location filename="../../src/tables/listops.cpp" line="158"/>
        <source>Name</source>
        <translation>Nome</translation>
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
        <translation>Nome do programa</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="11"/>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="12"/>
        <source>Opaquer</source>
        <translation>Opaco</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="14"/>
        <source>Shoulder</source>
        <translation>Ombro</translation>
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
        <translation>Correção</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="7"/>
        <source>Glaze</source>
        <translation>Glaze</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="15"/>
        <source>Stain</source>
        <translation>Pigmento</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="4"/>
        <source>Bonder</source>
        <translation>Bonder</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="6"/>
        <source>Gingiva</source>
        <translation>Gengiva</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="10"/>
        <source>Liner</source>
        <translation>Liner</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="16"/>
        <source>ZrVeneer</source>
        <translation>Cerâm. Zr</translation>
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
        <translation>Carregar programas</translation>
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
        <translation>Mostrar programas pré-instalados</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="55"/>
        <location filename="../../src/transfer/sets.cpp" line="146"/>
        <location filename="../../src/transfer/sets.cpp" line="284"/>
        <source>No program selected!</source>
        <translation>Nenhum programa selecionado!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="118"/>
        <location filename="../../src/transfer/pctransfer.cpp" line="77"/>
        <location filename="../../src/transfer/sets.cpp" line="165"/>
        <source>No programs in right table!</source>
        <translation>Não há programas na tabela da direita!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="185"/>
        <source>_ not allowed as first character of name</source>
        <translation>_ não é permitido como primeiro carácter do nome</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="188"/>
        <source>not allowed in filename!</source>
        <translation>não são permitidos no nome do ficheiro!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="191"/>
        <source>No valid name entered!</source>
        <translation>Não foi introduzido nenhum nome válido!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="199"/>
        <source>Overwrite existing program?</source>
        <translation>Substituir o conjunto de programas existente?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="212"/>
        <location filename="../../src/transfer/sets.cpp" line="228"/>
        <source>Could not access path!</source>
        <translation>Não foi possível aceder ao caminho!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="217"/>
        <location filename="../../src/transfer/sets.cpp" line="234"/>
        <source>Programs could not be saved!</source>
        <translation>Não foi possível guardar os programas!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="226"/>
        <source>file could not be deleted!</source>
        <translation>Não foi possível eliminar o ficheiro!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="232"/>
        <source>could not delete folder!</source>
        <translation>Não foi possível eliminar a pasta!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="267"/>
        <source>Can not delete %1 programs</source>
        <translation>Não é possível eliminar os programas %1</translation>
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
        <translation>Preparar pen USB</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="42"/>
        <source>Import Kelvane programs</source>
        <translation>Importar programas Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="73"/>
        <source>Drive;Label;</source>
        <translation>Unidade;Etiqueta;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="106"/>
        <source>Select USB drive:</source>
        <translation>Selecione a pen USB:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="38"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="44"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="50"/>
        <source>No drive selected!</source>
        <translation>Nenhuma pen USB selecionada!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="95"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="68"/>
        <source>Overwrite existing file?</source>
        <translation>Substituir o ficheiro existente?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="84"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="137"/>
        <source>The selected USB stick is no longer available. Nothing was changed on it.</source>
        <translation>A pen USB selecionada já não está disponível. Nada foi alterado nela.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="90"/>
        <source>Export failed: programs.qpk could not be written to the USB stick.</source>
        <translation>Falha na exportação: não foi possível gravar programs.qpk na pen USB.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="100"/>
        <source>Export finished! USB stick can be ejected now and removed afterwards.</source>
        <translation>Exportação concluída! A pen USB pode agora ser ejetada e depois removida.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="115"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="120"/>
        <source>USB drive</source>
        <translation>Pen USB</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="116"/>
        <source>No programs found on selected location</source>
        <translation>Não foram encontrados programas na localização selecionada</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="134"/>
        <source>Delete existing file?</source>
        <translation>Eliminar o ficheiro existente?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="151"/>
        <source>Preparing finished. USB Stick can be ejected now and removed afterwards.</source>
        <translation>Preparação concluída. A pen USB pode agora ser ejetada e depois removida.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="153"/>
        <source>Preparing failed: the USB stick could not be prepared.</source>
        <translation>Falha na preparação: não foi possível preparar a pen USB.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="92"/>
        <source>Export failed: the program files could not be written.</source>
        <translation>Falha na exportação: não foi possível gravar os ficheiros de programa.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="100"/>
        <source>Export failed: the archive could not be created.</source>
        <translation>Falha na exportação: não foi possível criar o arquivo.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="136"/>
        <source>The transfer could not start: transfer.lock in the program&apos;s data folder is not a lock file and could not be removed. Please remove it and try again.</source>
        <translation>Não foi possível iniciar a transferência: transfer.lock na pasta de dados do programa não é um ficheiro de bloqueio e não pôde ser removido. Remova-o e tente novamente.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="140"/>
        <source>The transfer could not start: the program&apos;s data folder %1 cannot be written. Please check its access rights and try again.</source>
        <translation>Não foi possível iniciar a transferência: a pasta de dados do programa %1 não permite escrita. Verifique as permissões de acesso e tente novamente.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="145"/>
        <source>The transfer could not start: another computer holds the transfer lock %1. If no transfer is running there, please remove this file and try again.</source>
        <translation>Não foi possível iniciar a transferência: outro computador detém o bloqueio de transferência %1. Se não estiver a decorrer nenhuma transferência nesse computador, remova este ficheiro e tente novamente.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="150"/>
        <source>Another transfer is running. Please try again when it has finished.</source>
        <translation>Está em curso outra transferência. Tente novamente quando terminar.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="161"/>
        <source>The archive could not be written on this computer: the archive library is missing. Nothing was exported.</source>
        <translation>O arquivo não pode ser escrito neste computador: falta a biblioteca de arquivos. Nada foi exportado.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="165"/>
        <source>The archive could not be read on this computer: the archive library is missing. The loaded programs were kept.</source>
        <translation>O arquivo não pode ser lido neste computador: falta a biblioteca de arquivos. Os programas carregados foram mantidos.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="178"/>
        <source>The archive is too large or holds too many files to be a program set. The loaded programs were kept.</source>
        <translation>O arquivo é demasiado grande ou contém demasiados ficheiros para ser um conjunto de programas. Os programas carregados foram mantidos.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="197"/>
        <source>Could not copy programs.qpk for selected device</source>
        <translation>Não foi possível copiar programs.qpk do dispositivo selecionado</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="203"/>
        <source>Could not delete programs.qpk</source>
        <translation>Não foi possível eliminar programs.qpk</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="218"/>
        <source>Could not delete import folder</source>
        <translation>Não foi possível eliminar a pasta de importação</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="222"/>
        <source>The programs could not be unpacked completely (is the disk full?). The loaded programs were kept.</source>
        <translation>Não foi possível extrair todos os programas (o disco está cheio?). Os programas carregados foram mantidos.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="228"/>
        <source>The archive is damaged (it ends too early). The loaded programs were kept.</source>
        <translation>O arquivo está danificado (está incompleto). Os programas carregados foram mantidos.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="231"/>
        <source>The archive is damaged or holds no programs. The loaded programs were kept.</source>
        <translation>O arquivo está danificado ou não contém programas. Os programas carregados foram mantidos.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="235"/>
        <source>Files of the archive that are too large to be programs were skipped.</source>
        <translation>Os ficheiros do arquivo demasiado grandes para serem programas foram ignorados.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="47"/>
        <source>Select file</source>
        <translation>Selecionar ficheiro</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="35"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="72"/>
        <source>Select folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="61"/>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="30"/>
        <source>Look in:</source>
        <translation>Procurar em:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="32"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Pasta:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="33"/>
        <source>File &amp;name:</source>
        <translation>&amp;Nome do ficheiro:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="34"/>
        <source>Files of type:</source>
        <translation>Ficheiros do tipo:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="57"/>
        <location filename="../../src/transfer/pctransfer.cpp" line="90"/>
        <source>This folder is used by the program itself. Please select another folder!</source>
        <translation>Esta pasta é utilizada pelo próprio programa. Selecione outra pasta!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="104"/>
        <source>Export failed: programs.qpk could not be written to the selected folder.</source>
        <translation>Falha na exportação: não foi possível gravar programs.qpk na pasta selecionada.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="109"/>
        <source>Programs were exported to PC successful!</source>
        <translation>Os programas foram exportados para o PC com sucesso!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="29"/>
        <source>Program name;</source>
        <translation>Nome do programa;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="82"/>
        <source>The template program ./data/empty.xml could not be read. The Kelvane file was not imported.</source>
        <translation>Não foi possível ler o programa modelo ./data/empty.xml. O ficheiro Kelvane não foi importado.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="89"/>
        <source>Kelvane import: </source>
        <translation>Importação Kelvane: </translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="84"/>
        <source>The Kelvane file could not be read. The loaded programs were kept.</source>
        <translation>Não foi possível ler o ficheiro Kelvane. Os programas carregados foram mantidos.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="95"/>
        <source>The Kelvane file holds more programs than fit into the list. Only the first %1 were imported.</source>
        <translation>O ficheiro Kelvane contém mais programas do que cabem na lista. Só foram importados os primeiros %1.</translation>
    </message>
</context>
</TS>
