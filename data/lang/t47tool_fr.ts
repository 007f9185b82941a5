<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>T47progs</name>
    <message>
        <location filename="../../src/app/popups.cpp" line="233"/>
        <source>Only programs in the right table can be edited!</source>
        <translation>Seuls les programmes du tableau de droite peuvent être modifiés&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/editing/coolingwindow.cpp" line="20"/>
        <location filename="../../src/editing/heatwindow.cpp" line="84"/>
        <location filename="../../src/editing/predrywindow.cpp" line="63"/>
        <location filename="../../src/editing/vacwindow.cpp" line="80"/>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location filename="../../src/editing/coolingwindow.cpp" line="31"/>
        <location filename="../../src/editing/coolingwindow.cpp" line="58"/>
        <source>Cooling</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <location filename="../../src/editing/predrywindow.cpp" line="83"/>
        <location filename="../../src/editing/predrywindow.cpp" line="125"/>
        <source>Predry</source>
        <translation>Préséchage</translation>
    </message>
    <message>
        <location filename="../../src/editing/vacwindow.cpp" line="46"/>
        <source>1. Vacuum</source>
        <translation>1er vide</translation>
    </message>
    <message>
        <location filename="../../src/editing/vacwindow.cpp" line="56"/>
        <source>2. Vacuum</source>
        <translation>2e vide</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="102"/>
        <source>Could not create AppData directory!</source>
        <translation>Impossible de créer le dossier AppData&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="105"/>
        <source>Could not create Local directory!</source>
        <translation>Impossible de créer le dossier Local&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="42"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="43"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="44"/>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="45"/>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="46"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="47"/>
        <location filename="../../src/app/menus.cpp" line="48"/>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="49"/>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="50"/>
        <source>&amp;Prepare</source>
        <translation>&amp;Préparer</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="51"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="79"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="93"/>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="97"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="98"/>
        <source>&amp;Contents</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="101"/>
        <source>&amp;Instructions</source>
        <translation>&amp;Guide rapide</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="103"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="137"/>
        <location filename="../../src/programs/startup.cpp" line="177"/>
        <source>Loaded programs</source>
        <translation>Programmes chargés</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="138"/>
        <location filename="../../src/programs/startup.cpp" line="179"/>
        <source>Programs for editing</source>
        <translation>Programmes à modifier</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="207"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="175"/>
        <source>&lt;font size = 4 color = black &gt; Am Beispielhof 47, 98765 Musterstadt &lt;/font&gt;</source>
        <translation>&lt;font size = 4 color = black &gt; Am Beispielhof 47, 98765 Musterstadt &lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="176"/>
        <source>&lt;font size = 4 color = black &gt; Germany &lt;/font&gt;</source>
        <translation>&lt;font size = 4 color = black &gt; Allemagne &lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="136"/>
        <location filename="../../src/programs/startup.cpp" line="218"/>
        <source>opened program list: </source>
        <translation>Liste de programmes ouverte&#xa0;: </translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="225"/>
        <location filename="../../src/tables/listops.cpp" line="196"/>
        <source>The template program ./data/empty.xml could not be read. New programs and exports are not possible.</source>
        <translation>Le programme modèle ./data/empty.xml n&apos;a pas pu être lu. Les nouveaux programmes et les exportations ne sont pas possibles.</translation>
    </message>
    <message>
        <location filename="../../src/programs/programset.cpp" line="68"/>
        <source>The program file %1 could not be read. Only the programs before it were loaded.</source>
        <translation>Le fichier de programme %1 n&apos;a pas pu être lu. Seuls les programmes qui le précèdent ont été chargés.</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="247"/>
        <source>Could not create home working directory!</source>
        <translation>Impossible de créer le dossier de travail de l&apos;utilisateur&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="255"/>
        <source>Could not create home programs directory!</source>
        <translation>Impossible de créer le dossier des programmes de l&apos;utilisateur&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="287"/>
        <source>Could not create program directory!</source>
        <translation>Impossible de créer le dossier de programmes&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="289"/>
        <source>Could not copy programs!</source>
        <translation>Impossible de copier les programmes&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="341"/>
        <source>Save programs selection?</source>
        <translation>Enregistrer la sélection de programmes&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../src/tables/tables.cpp" line="66"/>
        <source>Nr.;Material;Name</source>
        <translation>N°;Matériau;Nom</translation>
    </message>
    <message>
        <location filename="../../src/tables/listops.cpp" line="110"/>
        <location filename="../../src/tables/listops.cpp" line="137"/>
        <location filename="../../src/tables/tables.cpp" line="213"/>
        <source>All 300 program slots occupied!</source>
        <translation>Les 300 emplacements de programme sont occupés&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/tables/listops.cpp" line="191"/>
        <source>Please enter program name and material</source>
        <translation>Veuillez saisir le nom du programme et le matériau</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="51"/>
        <source>1. Heating</source>
        <translation>1er chauffage</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="62"/>
        <source>2. Heating</source>
        <translation>2e chauffage</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="110"/>
        <source>&lt;b&gt;PEAK</source>
        <translation>&lt;b&gt;MONTÉE</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="113"/>
        <source>&lt;b&gt;PLATEAU</source>
        <translation>&lt;b&gt;MAINTIEN</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="38"/>
        <source>Same name for all languages</source>
        <translation>Même nom pour toutes les langues</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="52"/>
        <location filename="../../src/editing/namewindow.cpp" line="98"/>
        <location filename="../../src/tables/listops.cpp" line="158"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="67"/>
        <location filename="../../src/tables/listops.cpp" line="148"/>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="71"/>
        <location filename="../../src/tables/listops.cpp" line="172"/>
        <location filename="../../src/tables/listops.cpp" line="177"/>
        <source>Program name</source>
        <translation>Nom du programme</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="11"/>
        <source>Metal</source>
        <translation>Métal</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="12"/>
        <source>Opaquer</source>
        <translation>Opaque</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="14"/>
        <source>Shoulder</source>
        <translation>Épaulem.</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="5"/>
        <source>Dentin</source>
        <translation>Dentine</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="8"/>
        <source>Incisal</source>
        <translation>Incisal</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="3"/>
        <source>Add-on</source>
        <translation>Retouche</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="7"/>
        <source>Glaze</source>
        <translation>Glaçure</translation>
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
        <translation>Gencive</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="10"/>
        <source>Liner</source>
        <translation>Liner</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="16"/>
        <source>ZrVeneer</source>
        <translation>Céram. Zr</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="9"/>
        <source>LS2</source>
        <translation>LS2</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="13"/>
        <source>PressCer</source>
        <translation>Pressée</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="38"/>
        <source>Load programs</source>
        <translation>Charger les programmes</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="42"/>
        <source>Save programs</source>
        <translation>Enregistrer les programmes</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="46"/>
        <source>Delete programs</source>
        <translation>Supprimer les programmes</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="82"/>
        <source>existing programs;</source>
        <translation>Programmes existants;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="91"/>
        <source>Show preinstalled programs</source>
        <translation>Afficher les programmes préinstallés</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="55"/>
        <location filename="../../src/transfer/sets.cpp" line="146"/>
        <location filename="../../src/transfer/sets.cpp" line="284"/>
        <source>No program selected!</source>
        <translation>Aucun programme sélectionné&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="118"/>
        <location filename="../../src/transfer/pctransfer.cpp" line="77"/>
        <location filename="../../src/transfer/sets.cpp" line="165"/>
        <source>No programs in right table!</source>
        <translation>Aucun programme dans le tableau de droite&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="185"/>
        <source>_ not allowed as first character of name</source>
        <translation>_ n&apos;est pas autorisé comme premier caractère du nom</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="188"/>
        <source>not allowed in filename!</source>
        <translation>ne sont pas autorisés dans le nom de fichier&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="191"/>
        <source>No valid name entered!</source>
        <translation>Aucun nom valide saisi&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="199"/>
        <source>Overwrite existing program?</source>
        <translation>Écraser le jeu de programmes existant&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="212"/>
        <location filename="../../src/transfer/sets.cpp" line="228"/>
        <source>Could not access path!</source>
        <translation>Impossible d&apos;accéder au chemin&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="217"/>
        <location filename="../../src/transfer/sets.cpp" line="234"/>
        <source>Programs could not be saved!</source>
        <translation>Impossible d&apos;enregistrer les programmes&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="226"/>
        <source>file could not be deleted!</source>
        <translation>Le fichier n&apos;a pas pu être supprimé&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="232"/>
        <source>could not delete folder!</source>
        <translation>Impossible de supprimer le dossier&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="267"/>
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
        <translation>Importer les programmes</translation>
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
        <location filename="../../src/transfer/drivewindows.cpp" line="73"/>
        <source>Drive;Label;</source>
        <translation>Lecteur;Nom;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="106"/>
        <source>Select USB drive:</source>
        <translation>Sélectionner la clé USB&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="38"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="44"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="50"/>
        <source>No drive selected!</source>
        <translation>Aucune clé USB sélectionnée&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="95"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="68"/>
        <source>Overwrite existing file?</source>
        <translation>Écraser le fichier existant&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="84"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="137"/>
        <source>The selected USB stick is no longer available. Nothing was changed on it.</source>
        <translation>La clé USB sélectionnée n&apos;est plus disponible. Rien n&apos;y a été modifié.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="90"/>
        <source>Export failed: programs.qpk could not be written to the USB stick.</source>
        <translation>Échec de l&apos;exportation&#xa0;: programs.qpk n&apos;a pas pu être écrit sur la clé USB.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="100"/>
        <source>Export finished! USB stick can be ejected now and removed afterwards.</source>
        <translation>Exportation terminée&#xa0;! La clé USB peut maintenant être éjectée, puis retirée.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="115"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="120"/>
        <source>USB drive</source>
        <translation>Clé USB</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="116"/>
        <source>No programs found on selected location</source>
        <translation>Aucun programme trouvé à l&apos;emplacement sélectionné</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="134"/>
        <source>Delete existing file?</source>
        <translation>Supprimer le fichier existant&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="151"/>
        <source>Preparing finished. USB Stick can be ejected now and removed afterwards.</source>
        <translation>Préparation terminée. La clé USB peut maintenant être éjectée, puis retirée.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="153"/>
        <source>Preparing failed: the USB stick could not be prepared.</source>
        <translation>Échec de la préparation&#xa0;: la clé USB n&apos;a pas pu être préparée.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="92"/>
        <source>Export failed: the program files could not be written.</source>
        <translation>Échec de l&apos;exportation&#xa0;: les fichiers de programme n&apos;ont pas pu être écrits.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="100"/>
        <source>Export failed: the archive could not be created.</source>
        <translation>Échec de l&apos;exportation&#xa0;: l&apos;archive n&apos;a pas pu être créée.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="136"/>
        <source>The transfer could not start: transfer.lock in the program&apos;s data folder is not a lock file and could not be removed. Please remove it and try again.</source>
        <translation>Impossible de démarrer le transfert&#xa0;: transfer.lock dans le dossier de données du programme n&apos;est pas un fichier de verrouillage et n&apos;a pas pu être supprimé. Veuillez le supprimer et réessayer.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="140"/>
        <source>The transfer could not start: the program&apos;s data folder %1 cannot be written. Please check its access rights and try again.</source>
        <translation>Impossible de démarrer le transfert&#xa0;: le dossier de données du programme %1 n&apos;est pas accessible en écriture. Veuillez vérifier ses droits d&apos;accès et réessayer.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="145"/>
        <source>The transfer could not start: another computer holds the transfer lock %1. If no transfer is running there, please remove this file and try again.</source>
        <translation>Impossible de démarrer le transfert&#xa0;: un autre ordinateur détient le verrou de transfert %1. Si aucun transfert n&apos;y est en cours, veuillez supprimer ce fichier et réessayer.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="150"/>
        <source>Another transfer is running. Please try again when it has finished.</source>
        <translation>Un autre transfert est en cours. Veuillez réessayer lorsqu&apos;il sera terminé.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="161"/>
        <source>The archive could not be written on this computer: the archive library is missing. Nothing was exported.</source>
        <translation>L&apos;archive ne peut pas être écrite sur cet ordinateur&#xa0;: la bibliothèque d&apos;archives est absente. Rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="165"/>
        <source>The archive could not be read on this computer: the archive library is missing. The loaded programs were kept.</source>
        <translation>L&apos;archive ne peut pas être lue sur cet ordinateur&#xa0;: la bibliothèque d&apos;archives est absente. Les programmes chargés ont été conservés.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="178"/>
        <source>The archive is too large or holds too many files to be a program set. The loaded programs were kept.</source>
        <translation>L&apos;archive est trop volumineuse ou contient trop de fichiers pour être un jeu de programmes. Les programmes chargés ont été conservés.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="197"/>
        <source>Could not copy programs.qpk for selected device</source>
        <translation>Impossible de copier programs.qpk depuis le périphérique sélectionné</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="203"/>
        <source>Could not delete programs.qpk</source>
        <translation>Impossible de supprimer programs.qpk</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="218"/>
        <source>Could not delete import folder</source>
        <translation>Impossible de supprimer le dossier d&apos;importation</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="222"/>
        <source>The programs could not be unpacked completely (is the disk full?). The loaded programs were kept.</source>
        <translation>Les programmes n&apos;ont pas pu être extraits entièrement (le disque est-il plein&#xa0;?). Les programmes chargés ont été conservés.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="228"/>
        <source>The archive is damaged (it ends too early). The loaded programs were kept.</source>
        <translation>L&apos;archive est endommagée (elle est incomplète). Les programmes chargés ont été conservés.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="231"/>
        <source>The archive is damaged or holds no programs. The loaded programs were kept.</source>
        <translation>L&apos;archive est endommagée ou ne contient aucun programme. Les programmes chargés ont été conservés.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="235"/>
        <source>Files of the archive that are too large to be programs were skipped.</source>
        <translation>Les fichiers de l&apos;archive trop volumineux pour être des programmes ont été ignorés.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="47"/>
        <source>Select file</source>
        <translation>Sélectionner le fichier</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="35"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="72"/>
        <source>Select folder</source>
        <translation>Sélectionner le dossier</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="61"/>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="30"/>
        <source>Look in:</source>
        <translation>Regarder dans&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="32"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Dossier&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="33"/>
        <source>File &amp;name:</source>
        <translation>&amp;Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="34"/>
        <source>Files of type:</source>
        <translation>Types de fichiers&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="57"/>
        <location filename="../../src/transfer/pctransfer.cpp" line="90"/>
        <source>This folder is used by the program itself. Please select another folder!</source>
        <translation>Ce dossier est utilisé par le programme lui-même. Veuillez sélectionner un autre dossier&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="104"/>
        <source>Export failed: programs.qpk could not be written to the selected folder.</source>
        <translation>Échec de l&apos;exportation&#xa0;: programs.qpk n&apos;a pas pu être écrit dans le dossier sélectionné.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="109"/>
        <source>Programs were exported to PC successful!</source>
        <translation>Les programmes ont été exportés vers le PC avec succès&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="29"/>
        <source>Program name;</source>
        <translation>Nom du programme;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="82"/>
        <source>The template program ./data/empty.xml could not be read. The Kelvane file was not imported.</source>
        <translation>Le programme modèle ./data/empty.xml n&apos;a pas pu être lu. Le fichier Kelvane n&apos;a pas été importé.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="89"/>
        <source>Kelvane import: </source>
        <translation>Importation Kelvane&#xa0;: </translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="84"/>
        <source>The Kelvane file could not be read. The loaded programs were kept.</source>
        <translation>Impossible de lire le fichier Kelvane. Les programmes chargés ont été conservés.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="95"/>
        <source>The Kelvane file holds more programs than fit into the list. Only the first %1 were imported.</source>
        <translation>Le fichier Kelvane contient plus de programmes que la liste ne peut en contenir. Seuls les %1 premiers ont été importés.</translation>
    </message>
</context>
</TS>
