<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>T47progs</name>
    <message>
        <location filename="../../src/app/popups.cpp" line="179"/>
        <source>Only programs in the right table can be edited!</source>
        <translation>Nur Programme in der rechten Tabelle können bearbeitet werden!</translation>
    </message>
    <message>
        <location filename="../../src/editing/coolingwindow.cpp" line="30"/>
        <location filename="../../src/editing/heatwindow.cpp" line="144"/>
        <location filename="../../src/editing/predrywindow.cpp" line="73"/>
        <location filename="../../src/editing/vacwindow.cpp" line="99"/>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location filename="../../src/editing/coolingwindow.cpp" line="60"/>
        <location filename="../../src/editing/coolingwindow.cpp" line="107"/>
        <source>Cooling</source>
        <translation>Abkühlung</translation>
    </message>
    <message>
        <location filename="../../src/editing/predrywindow.cpp" line="105"/>
        <location filename="../../src/editing/predrywindow.cpp" line="169"/>
        <source>Predry</source>
        <translation>Vortrocknung</translation>
    </message>
    <message>
        <location filename="../../src/editing/vacwindow.cpp" line="53"/>
        <source>1. Vacuum</source>
        <translation>1. Vakuum</translation>
    </message>
    <message>
        <location filename="../../src/editing/vacwindow.cpp" line="64"/>
        <source>2. Vacuum</source>
        <translation>2. Vakuum</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="92"/>
        <source>Could not create AppData directory!</source>
        <translation>AppData-Verzeichnis konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="95"/>
        <source>Could not create Local directory!</source>
        <translation>Local-Verzeichnis konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="43"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="44"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="45"/>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="46"/>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="47"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="48"/>
        <location filename="../../src/app/menus.cpp" line="49"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="50"/>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="51"/>
        <source>&amp;Prepare</source>
        <translation>&amp;Vorbereiten</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="52"/>
        <source>&amp;Delete</source>
        <translation>L&amp;öschen</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="73"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="87"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="91"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="92"/>
        <source>&amp;Contents</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="95"/>
        <source>&amp;Instructions</source>
        <translation>&amp;Kurzanleitung</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="97"/>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="131"/>
        <location filename="../../src/programs/startup.cpp" line="164"/>
        <source>Loaded programs</source>
        <translation>Geladene Programme</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="132"/>
        <location filename="../../src/programs/startup.cpp" line="166"/>
        <source>Programs for editing</source>
        <translation>Programme zum Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="165"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="173"/>
        <source>&lt;font size = 4 color = black &gt; Am Beispielhof 47, 98765 Musterstadt &lt;/font&gt;</source>
        <translation>&lt;font size = 4 color = black &gt; Am Beispielhof 47, 98765 Musterstadt &lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="174"/>
        <source>&lt;font size = 4 color = black &gt; Germany &lt;/font&gt;</source>
        <translation>&lt;font size = 4 color = black &gt; Deutschland &lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/menus.cpp" line="130"/>
        <location filename="../../src/programs/startup.cpp" line="202"/>
        <source>opened program list: </source>
        <translation>geöffnete Programmliste: </translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="209"/>
        <location filename="../../src/tables/listops.cpp" line="242"/>
        <source>The template program ./data/empty.xml could not be read. New programs and exports are not possible.</source>
        <translation>Das Vorlagenprogramm ./data/empty.xml konnte nicht gelesen werden. Neue Programme und Exporte sind nicht möglich.</translation>
    </message>
    <message>
        <location filename="../../src/programs/programset.cpp" line="48"/>
        <source>The program file %1 could not be read. Only the programs before it were loaded.</source>
        <translation>Die Programmdatei %1 konnte nicht gelesen werden. Nur die Programme davor wurden geladen.</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="230"/>
        <source>Could not create home working directory!</source>
        <translation>Arbeitsverzeichnis im Benutzerordner konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="233"/>
        <source>Could not create home programs directory!</source>
        <translation>Programmverzeichnis im Benutzerordner konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="245"/>
        <source>Could not create program directory!</source>
        <translation>Programmverzeichnis konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="251"/>
        <source>Could not copy programs!</source>
        <translation>Programme konnten nicht kopiert werden!</translation>
    </message>
    <message>
        <location filename="../../src/programs/startup.cpp" line="309"/>
        <source>Save programs selection?</source>
        <translation>Programmauswahl speichern?</translation>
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
        <translation>Alle 300 Programmplätze sind belegt!</translation>
    </message>
    <message>
        <location filename="../../src/tables/listops.cpp" line="236"/>
        <source>Please enter program name and material</source>
        <translation>Bitte Programmname und Material eingeben</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="67"/>
        <source>1. Heating</source>
        <translation>1. Aufheizen</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="79"/>
        <source>2. Heating</source>
        <translation>2. Aufheizen</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="178"/>
        <source>&lt;b&gt;PEAK</source>
        <translation>&lt;b&gt;ANSTIEG</translation>
    </message>
    <message>
        <location filename="../../src/editing/heatwindow.cpp" line="181"/>
        <source>&lt;b&gt;PLATEAU</source>
        <translation>&lt;b&gt;HALTEN</translation>
    </message>
    <message>
        <location filename="../../src/editing/namewindow.cpp" line="46"/>
        <source>Same name for all languages</source>
        <translation>Gleicher Name für alle Sprachen</translation>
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
        <translation>Programmname</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metall</translation>
    </message>
    <message>
        <source>Opaquer</source>
        <translation>Opaker</translation>
    </message>
    <message>
        <source>Shoulder</source>
        <translation>Schulter</translation>
    </message>
    <message>
        <source>Dentin</source>
        <translation>Dentin</translation>
    </message>
    <message>
        <source>Incisal</source>
        <translation>Schneide</translation>
    </message>
    <message>
        <source>Add-on</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Glaze</source>
        <translation>Glasur</translation>
    </message>
    <message>
        <source>Stain</source>
        <translation>Malfarbe</translation>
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
        <translation>Zr-Verbl.</translation>
    </message>
    <message>
        <source>LS2</source>
        <translation>LS2</translation>
    </message>
    <message>
        <source>PressCer</source>
        <translation>Pressker.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Load programs</source>
        <translation>Programme laden</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Save programs</source>
        <translation>Programme speichern</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Delete programs</source>
        <translation>Programme löschen</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>existing programs;</source>
        <translation>vorhandene Programme;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Show preinstalled programs</source>
        <translation>Vorinstallierte Programme anzeigen</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>No program selected!</source>
        <translation>Kein Programm ausgewählt!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>No programs in right table!</source>
        <translation>Keine Programme in der rechten Tabelle!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>_ not allowed as first character of name</source>
        <translation>_ ist als erstes Zeichen des Namens nicht erlaubt</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>not allowed in filename!</source>
        <translation>im Dateinamen nicht erlaubt!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>No valid name entered!</source>
        <translation>Kein gültiger Name eingegeben!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Overwrite existing program?</source>
        <translation>Vorhandenes Programm überschreiben?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Could not access path!</source>
        <translation>Auf den Pfad konnte nicht zugegriffen werden!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>could not delete folder!</source>
        <translation>Ordner konnte nicht gelöscht werden!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
        <source>Programs could not be saved!</source>
        <translation>Die Programme konnten nicht gespeichert werden!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/sets.cpp"/>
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
        <location filename="../../src/transfer/drivewindows.cpp" line="70"/>
        <source>Drive;Label;</source>
        <translation>Laufwerk;Bezeichnung;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/drivewindows.cpp" line="105"/>
        <source>Select USB drive:</source>
        <translation>USB-Laufwerk auswählen:</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="65"/>
        <source>No drive selected!</source>
        <translation>Kein Laufwerk ausgewählt!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="105"/>
        <source>Overwrite existing file?</source>
        <translation>Vorhandene Datei überschreiben?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="119"/>
        <source>Export failed: programs.qpk could not be written to the USB stick.</source>
        <translation>Export fehlgeschlagen: programs.qpk konnte nicht auf den USB-Stick geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="128"/>
        <source>Export finished! USB stick can be ejected now and removed afterwards.</source>
        <translation>Export abgeschlossen! Der USB-Stick kann jetzt ausgeworfen und danach entfernt werden.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="139"/>
        <source>USB drive</source>
        <translation>USB-Laufwerk</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="142"/>
        <source>No programs found on selected location</source>
        <translation>Am gewählten Ort wurden keine Programme gefunden</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="160"/>
        <source>Delete existing file?</source>
        <translation>Vorhandene Datei löschen?</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="175"/>
        <source>Preparing finished. USB Stick can be ejected now and removed afterwards.</source>
        <translation>Vorbereitung abgeschlossen. Der USB-Stick kann jetzt ausgeworfen und danach entfernt werden.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/usbtransfer.cpp" line="177"/>
        <source>Preparing failed: the USB stick could not be prepared.</source>
        <translation>Vorbereitung fehlgeschlagen: Der USB-Stick konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="75"/>
        <source>Export failed: the program files could not be written.</source>
        <translation>Export fehlgeschlagen: Die Programmdateien konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="83"/>
        <source>Export failed: the archive could not be created.</source>
        <translation>Export fehlgeschlagen: Das Archiv konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="125"/>
        <source>Could not copy programs.qpk for selected device</source>
        <translation>programs.qpk konnte vom gewählten Gerät nicht kopiert werden</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="131"/>
        <source>Could not delete programs.qpk</source>
        <translation>programs.qpk konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="149"/>
        <source>Could not delete import folder</source>
        <translation>Importordner konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pipeline.cpp" line="152"/>
        <source>The archive is damaged or holds no programs. The loaded programs were kept.</source>
        <translation>Das Archiv ist beschädigt oder enthält keine Programme. Die geladenen Programme bleiben erhalten.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="27"/>
        <source>Select file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="28"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="47"/>
        <source>Select folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="37"/>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="71"/>
        <source>Export failed: programs.qpk could not be written to the selected folder.</source>
        <translation>Export fehlgeschlagen: programs.qpk konnte nicht in den ausgewählten Ordner geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/pctransfer.cpp" line="76"/>
        <source>Programs were exported to PC successful!</source>
        <translation>Die Programme wurden erfolgreich auf den PC exportiert!</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp"/>
        <source>Program name;</source>
        <translation>Programmname;</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp"/>
        <source>Kelvane import: </source>
        <translation>Kelvane-Import: </translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp"/>
        <source>The Kelvane file could not be read. The loaded programs were kept.</source>
        <translation>Die Kelvane-Datei konnte nicht gelesen werden. Die geladenen Programme bleiben erhalten.</translation>
    </message>
    <message>
        <location filename="../../src/transfer/kelvane.cpp"/>
        <source>The Kelvane file holds more programs than fit into the list. Only the first %1 were imported.</source>
        <translation>Die Kelvane-Datei enthält mehr Programme, als in die Liste passen. Nur die ersten %1 wurden importiert.</translation>
    </message>
</context>
</TS>
