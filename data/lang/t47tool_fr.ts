<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>T47progs</name>
    <message>
        <location filename="../../src/app/popups.cpp" line="179"/>
        <source>Only programs in the right table can be edited!</source>
        <translation>Seuls les programmes du tableau de droite peuvent être modifiés !</translation>
    </message>
    <message>
        <location filename="../../src/editing/coolingwindow.cpp" line="30"/>
        <location filename="../../src/editing/heatwindow.cpp" line="144"/>
        <location filename="../../src/editing/predrywindow.cpp" line="73"/>
        <location filename="../../src/editing/vacwindow.cpp" line="99"/>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location filename="../../src/editing/coolingwindow.cpp" line="60"/>
        <location filename="../../src/editing/coolingwindow.cpp" line="107"/>
        <source>Cooling</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <location filename="../../src/editing/predrywindow.cpp" line="105"/>
        <location filename="../../src/editing/predrywindow.cpp" line="169"/>
        <source>Predry</source>
        <translation>Préséchage</translation>
    </message>
    <message>
        <location filename="../../src/editing/vacwindow.cpp" line="53"/>
        <source>1. Vacuum</source>
        <translation>1er vide</translation>
    </message>
    <message>
        <location filename="../../src/editing/vacwindow.cpp" line="64"/>
        <source>2. Vacuum</source>
        <translation>2e vide</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="92"/>
        <source>Could not create AppData directory!</source>
        <translation>Impossible de créer le dossier AppData !</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="95"/>
        <source>Could not create Local directory!</source>
        <translation>Impossible de créer le dossier Local !</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="43"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="44"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="45"/>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="46"/>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="47"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="48"/>
        <location filename="../../src/app/menus.cpp" line="49"/>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="50"/>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="51"/>
        <source>&amp;Prepare</source>
        <translation>&amp;Préparer</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="52"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="73"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="87"/>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="91"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="92"/>
        <source>&amp;Contents</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="95"/>
        <source>&amp;Instructions</source>
        <translation>&amp;Guide rapide</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="97"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="131"/>
        <location filename="../../src/programs/startup.cpp" line="164"/>
        <source>Loaded programs</source>
        <translation>Programmes chargés</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="132"/>
        <location filename="../../src/programs/startup.cpp" line="166"/>
        <source>Programs for editing</source>
        <translation>Programmes à modifier</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="165"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="173"/>
        <source>&lt;font size = 4 color = black &gt; Am Beispielhof 47, 98765 Musterstadt &lt;/font&gt;</source>
        <translation>&lt;font size = 4 color = black &gt; Am Beispielhof 47, 98765 Musterstadt &lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="174"/>
        <source>&lt;font size = 4 color = black &gt; Germany &lt;/font&gt;</source>
        <translation>&lt;font size = 4 color = black &gt; Allemagne &lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="130"/>
        <location filename="../../src/programs/startup.cpp" line="202"/>
        <source>opened program list: </source>
        <translation>liste de programmes ouverte : </translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="209"/>
        <location filename="../../src/tables/listops.cpp" line="242"/>
        <source>The template program ./data/empty.xml could not be read. New programs and exports are not possible.</source>
        <translation>Le programme modèle ./data/empty.xml n&apos;a pas pu être lu. Les nouveaux programmes et les exportations ne sont pas possibles.</translation>
    </message>
    <message>
        <location filename="../../src/programs/programset.cpp" line="48"/>
        <source>The program file %1 could not be read. Only the programs before it were loaded.</source>
        <translation>Le fichier programme %1 n&apos;a pas pu être lu. Seuls les programmes qui le précèdent ont été chargés.</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="230"/>
        <source>Could not create home working directory!</source>
        <translation>Impossible de créer le dossier de travail de l&apos;utilisateur !</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="233"/>
        <source>Could not create home programs directory!</source>
        <translation>Impossible de créer le dossier des programmes de l&apos;utilisateur !</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="245"/>
        <source>Could not create program directory!</source>
        <translation>Impossible de créer le dossier de programmes !</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="251"/>
        <source>Could not copy programs!</source>
        <translation>Impossible de copier les programmes !</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="309"/>
        <source>Save programs selection?</source>
        <translation>Enregistrer la sélection de programmes ?</translation>
    </message>
    <message>
        <location filename="../../src/tables/tables.cpp" line="53"/>
        <source>Nr.;Material;Name</source>
        <translation>N°;Matériau;Nom</translation>
    </message>
    <message>
        <location filename="../../src/tables/listops.cpp" line="124"/>
        <location filename="../../src/tables/listops.cpp" line="154"/>
        <location filename="../../src/tables/listops.cpp" line="161"/>
        <location filename="../../src/tables/tables.cpp" line="170"/>
        <source>All 300 program slots occupied!</source>
        <translation>Les 300 emplacements de programme sont occupés !</translation>
    </message>
    <message>
        <location filename="../../src/tables/listops.cpp" line="236"/>
        <source>Please enter program name and material</source>
        <translation>Veuillez saisir le nom du programme et le matériau</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="67"/>
        <source>1. Heating</source>
        <translation>1er chauffage</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="79"/>
        <source>2. Heating</source>
        <translation>2e chauffage</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="178"/>
        <source>&lt;b&gt;PEAK</source>
        <translation>&lt;b&gt;MONTÉE</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="181"/>
        <source>&lt;b&gt;PLATEAU</source>
        <translation>&lt;b&gt;MAINTIEN</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="46"/>
        <source>Same name for all languages</source>
        <translation>Même nom pour toutes les langues</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="60"/>
        <location filename="../../src/editing/namewindow.cpp" line="125"/>
        <location filename="../../src/tables/listops.cpp" line="192"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="75"/>
        <location filename="../../src/tables/listops.cpp" line="182"/>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="84"/>
        <location filename="../../src/tables/listops.cpp" line="171"/>
        <location filename="../../src/tables/listops.cpp" line="175"/>
        <source>Program name</source>
        <translation>Nom du programme</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Métal</translation>
    </message>
    <message>
        <source>Opaquer</source>
        <translation>Opaque</translation>
    </message>
    <message>
        <source>Shoulder</source>
        <translation>Épaulem.</translation>
    </message>
    <message>
        <source>Dentin</source>
        <translation>Dentine</translation>
    </message>
    <message>
        <source>Incisal</source>
        <translation>Incisal</translation>
    </message>
    <message>
        <source>Add-on</source>
        <translation>Retouche</translation>
    </message>
    <message>
        <source>Glaze</source>
        <translation>Glaçure</translation>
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
        <translation>Gencive</translation>
    </message>
    <message>
        <source>Liner</source>
        <translation>Liner</translation>
    </message>
    <message>
        <source>ZrVeneer</source>
        <translation>Céram. Zr</translation>
    </message>
    <message>
        <source>LS2</source>
        <translation>LS2</translation>
    </message>
    <message>
        <source>PressCer</source>
        <translation>Pressée</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Load programs</source>
        <translation>Charger des programmes</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Save programs</source>
        <translation>Enregistrer les programmes</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Delete programs</source>
        <translation>Supprimer des programmes</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>existing programs;</source>
        <translation>programmes existants;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Show preinstalled programs</source>
        <translation>Afficher les programmes préinstallés</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>No program selected!</source>
        <translation>Aucun programme sélectionné !</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>No programs in right table!</source>
        <translation>Aucun programme dans le tableau de droite !</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>_ not allowed as first character of name</source>
        <translation>_ n&apos;est pas autorisé comme premier caractère du nom</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>not allowed in filename!</source>
        <translation>non autorisés dans le nom de fichier !</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>No valid name entered!</source>
        <translation>Aucun nom valide saisi !</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Overwrite existing program?</source>
        <translation>Écraser le programme existant ?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Could not access path!</source>
        <translation>Impossible d&apos;accéder au chemin !</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>could not delete folder!</source>
        <translation>impossible de supprimer le dossier !</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Programs could not be saved!</source>
        <translation>Impossible d&apos;enregistrer les programmes !</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Can not delete %1 programs</source>
        <translation>Impossible de supprimer les programmes %1</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="33"/>
        <source>Export programs</source>
        <translation>Exporter les programmes</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="36"/>
        <source>Import programs</source>
        <translation>Importer des programmes</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="39"/>
        <source>Prepare USB drive</source>
        <translation>Préparer la clé USB</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="42"/>
        <source>Import Kelvane programs</source>
        <translation>Importer les programmes Kelvane</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="70"/>
        <source>Drive;Label;</source>
        <translation>Lecteur;Nom;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="105"/>
        <source>Select USB drive:</source>
        <translation>Sélectionner la clé USB :</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="65"/>
        <source>No drive selected!</source>
        <translation>Aucun lecteur sélectionné !</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="105"/>
        <source>Overwrite existing file?</source>
        <translation>Écraser le fichier existant ?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="119"/>
        <source>Export failed: programs.qpk could not be written to the USB stick.</source>
        <translation>Échec de l&apos;exportation : programs.qpk n&apos;a pas pu être écrit sur la clé USB.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="128"/>
        <source>Export finished! USB stick can be ejected now and removed afterwards.</source>
        <translation>Exportation terminée ! La clé USB peut maintenant être éjectée, puis retirée.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="139"/>
        <source>USB drive</source>
        <translation>Clé USB</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="142"/>
        <source>No programs found on selected location</source>
        <translation>Aucun programme trouvé à l&apos;emplacement sélectionné</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="160"/>
        <source>Delete existing file?</source>
        <translation>Supprimer le fichier existant ?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="175"/>
        <source>Preparing finished. USB Stick can be ejected now and removed afterwards.</source>
        <translation>Préparation terminée. La clé USB peut maintenant être éjectée, puis retirée.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="177"/>
        <source>Preparing failed: the USB stick could not be prepared.</source>
        <translation>Échec de la préparation : la clé USB n&apos;a pas pu être préparée.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="75"/>
        <source>Export failed: the program files could not be written.</source>
        <translation>Échec de l&apos;exportation : les fichiers de programme n&apos;ont pas pu être écrits.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="83"/>
        <source>Export failed: the archive could not be created.</source>
        <translation>Échec de l&apos;exportation : l&apos;archive n&apos;a pas pu être créée.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="125"/>
        <source>Could not copy programs.qpk for selected device</source>
        <translation>Impossible de copier programs.qpk depuis le périphérique sélectionné</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="131"/>
        <source>Could not delete programs.qpk</source>
        <translation>Impossible de supprimer programs.qpk</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="149"/>
        <source>Could not delete import folder</source>
        <translation>Impossible de supprimer le dossier d&apos;importation</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="152"/>
        <source>The archive is damaged or holds no programs. The loaded programs were kept.</source>
        <translation>L&apos;archive est endommagée ou ne contient aucun programme. Les programmes chargés ont été conservés.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="27"/>
        <source>Select file</source>
        <translation>Sélectionner le fichier</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="28"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="47"/>
        <source>Select folder</source>
        <translation>Sélectionner le dossier</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="37"/>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="71"/>
        <source>Export failed: programs.qpk could not be written to the selected folder.</source>
        <translation>Échec de l&apos;exportation : programs.qpk n&apos;a pas pu être écrit dans le dossier sélectionné.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="76"/>
        <source>Programs were exported to PC successful!</source>
        <translation>Les programmes ont été exportés vers le PC avec succès !</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp"/>
        <source>Program name;</source>
        <translation>Nom du programme;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp"/>
        <source>Kelvane import: </source>
        <translation>Import Kelvane : </translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp"/>
        <source>The Kelvane file could not be read. The loaded programs were kept.</source>
        <translation>Impossible de lire le fichier Kelvane. Les programmes chargés ont été conservés.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp"/>
        <source>The Kelvane file holds more programs than fit into the list. Only the first %1 were imported.</source>
        <translation>Le fichier Kelvane contient plus de programmes que la liste ne peut en contenir. Seuls les %1 premiers ont été importés.</translation>
    </message>
</context>
</TS>
