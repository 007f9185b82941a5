<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>T47progs</name>
    <message>
        <location filename="../../src/app/popups.cpp" line="233"/>
        <source>Only programs in the right table can be edited!</source>
        <translation>Nur Programme in der rechten Tabelle können bearbeitet werden!</translation>
    </message>
    <message>
        <location filename="../../src/editing/coolingwindow.cpp" line="20"/>
        <location filename="../../src/editing/heatwindow.cpp" line="84"/>
        <location filename="../../src/editing/predrywindow.cpp" line="63"/>
        <location filename="../../src/editing/vacwindow.cpp" line="80"/>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location filename="../../src/editing/coolingwindow.cpp" line="31"/>
        <location filename="../../src/editing/coolingwindow.cpp" line="58"/>
        <source>Cooling</source>
        <translation>Abkühlung</translation>
    </message>
    <message>
        <location filename="../../src/editing/predrywindow.cpp" line="83"/>
        <location filename="../../src/editing/predrywindow.cpp" line="125"/>
        <source>Predry</source>
        <translation>Vortrocknung</translation>
    </message>
    <message>
        <location filename="../../src/editing/vacwindow.cpp" line="46"/>
        <source>1. Vacuum</source>
        <translation>1. Vakuum</translation>
    </message>
    <message>
        <location filename="../../src/editing/vacwindow.cpp" line="56"/>
        <source>2. Vacuum</source>
        <translation>2. Vakuum</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="102"/>
        <source>Could not create AppData directory!</source>
        <translation>AppData-Ordner konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="105"/>
        <source>Could not create Local directory!</source>
        <translation>Local-Ordner konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="42"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="43"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="44"/>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="45"/>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="46"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="47"/>
        <location filename="../../src/app/menus.cpp" line="48"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="49"/>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="50"/>
        <source>&amp;Prepare</source>
        <translation>&amp;Vorbereiten</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="51"/>
        <source>&amp;Delete</source>
        <translation>L&amp;öschen</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="79"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="93"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="97"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="98"/>
        <source>&amp;Contents</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="101"/>
        <source>&amp;Instructions</source>
        <translation>&amp;Kurzanleitung</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="103"/>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="137"/>
        <location filename="../../src/programs/startup.cpp" line="177"/>
        <source>Loaded programs</source>
        <translation>Geladene Programme</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="138"/>
        <location filename="../../src/programs/startup.cpp" line="179"/>
        <source>Programs for editing</source>
        <translation>Programme zum Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="207"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="175"/>
        <source>&lt;font size = 4 color = black &gt; Am Beispielhof 47, 98765 Musterstadt &lt;/font&gt;</source>
        <translation>&lt;font size = 4 color = black &gt; Am Beispielhof 47, 98765 Musterstadt &lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="176"/>
        <source>&lt;font size = 4 color = black &gt; Germany &lt;/font&gt;</source>
        <translation>&lt;font size = 4 color = black &gt; Deutschland &lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="136"/>
        <location filename="../../src/programs/startup.cpp" line="218"/>
        <source>opened program list: </source>
        <translation>Geöffnete Programmliste: </translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="225"/>
        <location filename="../../src/tables/listops.cpp" line="196"/>
        <source>The template program ./data/empty.xml could not be read. New programs and exports are not possible.</source>
        <translation>Das Vorlagenprogramm ./data/empty.xml konnte nicht gelesen werden. Neue Programme und Exporte sind nicht möglich.</translation>
    </message>
    <message>
        <location filename="../../src/programs/programset.cpp" line="68"/>
        <source>The program file %1 could not be read. Only the programs before it were loaded.</source>
        <translation>Die Programmdatei %1 konnte nicht gelesen werden. Nur die Programme davor wurden geladen.</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="247"/>
        <source>Could not create home working directory!</source>
        <translation>Arbeitsordner im Benutzerordner konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="255"/>
        <source>Could not create home programs directory!</source>
        <translation>Programmordner im Benutzerordner konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="287"/>
        <source>Could not create program directory!</source>
        <translation>Programmordner konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="289"/>
        <source>Could not copy programs!</source>
        <translation>Programme konnten nicht kopiert werden!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="341"/>
        <source>Save programs selection?</source>
        <translation>Programmauswahl speichern?</translation>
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
        <translation>Alle 300 Programmplätze sind belegt!</translation>
    </message>
    <message>
        <location filename="../../src/tables/listops.cpp" line="191"/>
        <source>Please enter program name and material</source>
        <translation>Bitte Programmname und Material eingeben</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="51"/>
        <source>1. Heating</source>
        <translation>1. Aufheizen</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="62"/>
        <source>2. Heating</source>
        <translation>2. Aufheizen</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="110"/>
        <source>&lt;b&gt;PEAK</source>
        <translation>&lt;b&gt;ANSTIEG</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="113"/>
        <source>&lt;b&gt;PLATEAU</source>
        <translation>&lt;b&gt;HALTEN</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="38"/>
        <source>Same name for all languages</source>
        <translation>Gleicher Name für alle Sprachen</translation>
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
        <translation>Programmname</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="11"/>
        <source>Metal</source>
        <translation>Metall</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="12"/>
        <source>Opaquer</source>
        <translation>Opaker</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="14"/>
        <source>Shoulder</source>
        <translation>Schulter</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="5"/>
        <source>Dentin</source>
        <translation>Dentin</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="8"/>
        <source>Incisal</source>
        <translation>Schneide</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="3"/>
        <source>Add-on</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="7"/>
        <source>Glaze</source>
        <translation>Glasur</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="15"/>
        <source>Stain</source>
        <translation>Malfarbe</translation>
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
        <translation>Zr-Verbl.</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="9"/>
        <source>LS2</source>
        <translation>LS2</translation>
    </message>
    <message>
        <location filename="shipped_texts.cpp" line="13"/>
        <source>PressCer</source>
        <translation>Pressker.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="38"/>
        <source>Load programs</source>
        <translation>Programme laden</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="42"/>
        <source>Save programs</source>
        <translation>Programme speichern</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="46"/>
        <source>Delete programs</source>
        <translation>Programme löschen</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="82"/>
        <source>existing programs;</source>
        <translation>Vorhandene Programme;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="91"/>
        <source>Show preinstalled programs</source>
        <translation>Vorinstallierte Programme anzeigen</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="55"/>
        <location filename="../../src/transfer/sets.cpp" line="146"/>
        <location filename="../../src/transfer/sets.cpp" line="284"/>
        <source>No program selected!</source>
        <translation>Kein Programm ausgewählt!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="118"/>
        <location filename="../../src/transfer/pctransfer.cpp" line="77"/>
        <location filename="../../src/transfer/sets.cpp" line="165"/>
        <source>No programs in right table!</source>
        <translation>Keine Programme in der rechten Tabelle!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="185"/>
        <source>_ not allowed as first character of name</source>
        <translation>_ ist als erstes Zeichen des Namens nicht erlaubt</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="188"/>
        <source>not allowed in filename!</source>
        <translation>sind im Dateinamen nicht erlaubt!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="191"/>
        <source>No valid name entered!</source>
        <translation>Kein gültiger Name eingegeben!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="199"/>
        <source>Overwrite existing program?</source>
        <translation>Vorhandenen Programmsatz überschreiben?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="212"/>
        <location filename="../../src/transfer/sets.cpp" line="228"/>
        <source>Could not access path!</source>
        <translation>Auf den Pfad konnte nicht zugegriffen werden!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="217"/>
        <location filename="../../src/transfer/sets.cpp" line="234"/>
        <source>Programs could not be saved!</source>
        <translation>Die Programme konnten nicht gespeichert werden!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="226"/>
        <source>file could not be deleted!</source>
        <translation>Datei konnte nicht gelöscht werden!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="232"/>
        <source>could not delete folder!</source>
        <translation>Ordner konnte nicht gelöscht werden!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp" line="267"/>
        <source>Can not delete %1 programs</source>
        <translation>%1-Programme können nicht gelöscht werden</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="33"/>
        <source>Export programs</source>
        <translation>Programme exportieren</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="36"/>
        <source>Import programs</source>
        <translation>Programme importieren</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="39"/>
        <source>Prepare USB drive</source>
        <translation>USB-Stick vorbereiten</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="42"/>
        <source>Import Kelvane programs</source>
        <translation>Kelvane-Programme importieren</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="73"/>
        <source>Drive;Label;</source>
        <translation>Laufwerk;Bezeichnung;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="106"/>
        <source>Select USB drive:</source>
        <translation>USB-Stick auswählen:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="38"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="44"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="50"/>
        <source>No drive selected!</source>
        <translation>Kein USB-Stick ausgewählt!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="95"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="68"/>
        <source>Overwrite existing file?</source>
        <translation>Vorhandene Datei überschreiben?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="84"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="137"/>
        <source>The selected USB stick is no longer available. Nothing was changed on it.</source>
        <translation>Der gewählte USB-Stick ist nicht mehr verfügbar. Auf dem Stick wurde nichts geändert.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="90"/>
        <source>Export failed: programs.qpk could not be written to the USB stick.</source>
        <translation>Export fehlgeschlagen: programs.qpk konnte nicht auf den USB-Stick geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="100"/>
        <source>Export finished! USB stick can be ejected now and removed afterwards.</source>
        <translation>Export abgeschlossen! Der USB-Stick kann jetzt ausgeworfen und danach entfernt werden.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="115"/>
        <location filename="../../src/transfer/usbtransfer.cpp" line="120"/>
        <source>USB drive</source>
        <translation>USB-Stick</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="116"/>
        <source>No programs found on selected location</source>
        <translation>Am gewählten Ort wurden keine Programme gefunden</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="134"/>
        <source>Delete existing file?</source>
        <translation>Vorhandene Datei löschen?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="151"/>
        <source>Preparing finished. USB Stick can be ejected now and removed afterwards.</source>
        <translation>Vorbereitung abgeschlossen. Der USB-Stick kann jetzt ausgeworfen und danach entfernt werden.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="153"/>
        <source>Preparing failed: the USB stick could not be prepared.</source>
        <translation>Vorbereitung fehlgeschlagen: Der USB-Stick konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="92"/>
        <source>Export failed: the program files could not be written.</source>
        <translation>Export fehlgeschlagen: Die Programmdateien konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="100"/>
        <source>Export failed: the archive could not be created.</source>
        <translation>Export fehlgeschlagen: Das Archiv konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="136"/>
        <source>The transfer could not start: transfer.lock in the program&apos;s data folder is not a lock file and could not be removed. Please remove it and try again.</source>
        <translation>Die Übertragung konnte nicht gestartet werden: transfer.lock im Datenordner des Programms ist keine Sperrdatei und konnte nicht entfernt werden. Bitte entfernen und erneut versuchen.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="140"/>
        <source>The transfer could not start: the program&apos;s data folder %1 cannot be written. Please check its access rights and try again.</source>
        <translation>Die Übertragung konnte nicht gestartet werden: Der Datenordner des Programms %1 ist nicht beschreibbar. Bitte seine Zugriffsrechte prüfen und erneut versuchen.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="145"/>
        <source>The transfer could not start: another computer holds the transfer lock %1. If no transfer is running there, please remove this file and try again.</source>
        <translation>Die Übertragung konnte nicht gestartet werden: Ein anderer Computer hält die Übertragungssperre %1. Wenn dort keine Übertragung läuft, bitte diese Datei entfernen und erneut versuchen.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="150"/>
        <source>Another transfer is running. Please try again when it has finished.</source>
        <translation>Eine andere Übertragung läuft. Bitte nach deren Ende erneut versuchen.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="161"/>
        <source>The archive could not be written on this computer: the archive library is missing. Nothing was exported.</source>
        <translation>Das Archiv kann auf diesem Computer nicht geschrieben werden: Die Archivbibliothek fehlt. Es wurde nichts exportiert.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="165"/>
        <source>The archive could not be read on this computer: the archive library is missing. The loaded programs were kept.</source>
        <translation>Das Archiv kann auf diesem Computer nicht gelesen werden: Die Archivbibliothek fehlt. Die geladenen Programme bleiben erhalten.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="178"/>
        <source>The archive is too large or holds too many files to be a program set. The loaded programs were kept.</source>
        <translation>Das Archiv ist für einen Programmsatz zu groß oder enthält zu viele Dateien. Die geladenen Programme bleiben erhalten.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="197"/>
        <source>Could not copy programs.qpk for selected device</source>
        <translation>programs.qpk konnte vom gewählten Gerät nicht kopiert werden</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="203"/>
        <source>Could not delete programs.qpk</source>
        <translation>programs.qpk konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="218"/>
        <source>Could not delete import folder</source>
        <translation>Importordner konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="222"/>
        <source>The programs could not be unpacked completely (is the disk full?). The loaded programs were kept.</source>
        <translation>Die Programme konnten nicht vollständig entpackt werden (ist der Datenträger voll?). Die geladenen Programme bleiben erhalten.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="228"/>
        <source>The archive is damaged (it ends too early). The loaded programs were kept.</source>
        <translation>Das Archiv ist beschädigt (es ist unvollständig). Die geladenen Programme bleiben erhalten.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="231"/>
        <source>The archive is damaged or holds no programs. The loaded programs were kept.</source>
        <translation>Das Archiv ist beschädigt oder enthält keine Programme. Die geladenen Programme bleiben erhalten.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="235"/>
        <source>Files of the archive that are too large to be programs were skipped.</source>
        <translation>Dateien des Archivs, die für Programme zu groß sind, wurden übersprungen.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="47"/>
        <source>Select file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="35"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="72"/>
        <source>Select folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="61"/>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="30"/>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="32"/>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="33"/>
        <source>File &amp;name:</source>
        <translation>&amp;Dateiname:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="34"/>
        <source>Files of type:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="57"/>
        <location filename="../../src/transfer/pctransfer.cpp" line="90"/>
        <source>This folder is used by the program itself. Please select another folder!</source>
        <translation>Dieser Ordner wird vom Programm selbst verwendet. Bitte einen anderen Ordner auswählen!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="104"/>
        <source>Export failed: programs.qpk could not be written to the selected folder.</source>
        <translation>Export fehlgeschlagen: programs.qpk konnte nicht in den ausgewählten Ordner geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="109"/>
        <source>Programs were exported to PC successful!</source>
        <translation>Die Programme wurden erfolgreich auf den PC exportiert!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="29"/>
        <source>Program name;</source>
        <translation>Programmname;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="82"/>
        <source>The template program ./data/empty.xml could not be read. The Kelvane file was not imported.</source>
        <translation>Das Vorlagenprogramm ./data/empty.xml konnte nicht gelesen werden. Die Kelvane-Datei wurde nicht importiert.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="89"/>
        <source>Kelvane import: </source>
        <translation>Kelvane-Import: </translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="84"/>
        <source>The Kelvane file could not be read. The loaded programs were kept.</source>
        <translation>Die Kelvane-Datei konnte nicht gelesen werden. Die geladenen Programme bleiben erhalten.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp" line="95"/>
        <source>The Kelvane file holds more programs than fit into the list. Only the first %1 were imported.</source>
        <translation>Die Kelvane-Datei enthält mehr Programme, als in die Liste passen. Nur die ersten %1 wurden importiert.</translation>
    </message>
</context>
</TS>
