#!/usr/bin/env python3
"""Refreshes the translation sources data/lang/t47tool_xx.ts by hand.

Runs `lupdate -no-obsolete src -ts data/lang/t47tool_xx.ts` for the seven
languages (with the shipped texts that lupdate cannot find in src, see EXTRA
below), then fills every message that is still unfinished: English with its
source text, the other languages from the table of known translations below.
A text of the table gets the table's translation, also where the .ts file
already has another one (so a mended translation is mended in the table);
other translations already in a .ts file are never changed. Prints the texts
that still need a translator; add them to the table (or translate them in the
.ts files with Qt Linguist) and run the script again.

The build only compiles the .ts files; it never runs lupdate.
"""
import html
import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LANGS = ["de", "en", "fr", "it", "es", "pt", "zh"]
COLUMN = {"de": 0, "fr": 1, "it": 2, "es": 3, "pt": 4, "zh": 5}

# source text: (de, fr, it, es, pt, zh). Menu texts keep an accelerator "&";
# ";" separated header lists keep their pieces; markup and %1 stay as they are.
KNOWN = {
# menus and actions
"E&xit": ("&Beenden", "&Quitter", "&Esci", "&Salir", "&Sair", "退出(&X)"),
"&Save": ("&Speichern", "&Enregistrer", "&Salva", "&Guardar", "&Guardar", "保存(&S)"),
"&Export": ("&Exportieren", "E&xporter", "Es&porta", "&Exportar", "&Exportar", "导出(&E)"),
"&Import": ("&Importieren", "&Importer", "&Importa", "&Importar", "&Importar", "导入(&I)"),
"Export": ("Exportieren", "Exporter", "Esporta", "Exportar", "Exportar", "导出"),
"Import": ("Importieren", "Importer", "Importa", "Importar", "Importar", "导入"),
"&Load": ("&Laden", "&Charger", "&Carica", "&Cargar", "&Carregar", "加载(&L)"),
"&Prepare": ("&Vorbereiten", "&Préparer", "P&repara", "&Preparar", "&Preparar", "准备(&P)"),
"&Delete": ("L&öschen", "&Supprimer", "E&limina", "E&liminar", "E&liminar", "删除(&D)"),
"&File": ("&Datei", "&Fichier", "&File", "&Archivo", "&Ficheiro", "文件(&F)"),
"&Language": ("&Sprache", "&Langue", "&Lingua", "&Idioma", "&Idioma", "语言(&L)"),
"&Help": ("&Hilfe", "&Aide", "&Aiuto", "A&yuda", "A&juda", "帮助(&H)"),
"&Contents": ("&Handbuch", "&Manuel", "&Manuale", "&Manual", "&Manual", "手册(&C)"),
"&Instructions": ("&Kurzanleitung", "&Guide rapide", "&Istruzioni", "&Instrucciones", "&Instruções", "简要说明(&I)"),
"&About": ("&Über", "À &propos", "In&formazioni", "&Acerca de", "&Acerca de", "关于(&A)"),
"About": ("Über", "À propos", "Informazioni", "Acerca de", "Acerca de", "关于"),
# start-up and shutdown
"Could not create AppData directory!": ("AppData-Ordner konnte nicht erstellt werden!", "Impossible de créer le dossier AppData\u00a0!", "Impossibile creare la cartella AppData!", "¡No se pudo crear la carpeta AppData!", "Não foi possível criar a pasta AppData!", "无法创建 AppData 文件夹！"),
"Could not create Local directory!": ("Local-Ordner konnte nicht erstellt werden!", "Impossible de créer le dossier Local\u00a0!", "Impossibile creare la cartella Local!", "¡No se pudo crear la carpeta Local!", "Não foi possível criar a pasta Local!", "无法创建 Local 文件夹！"),
"Could not create home working directory!": ("Arbeitsordner im Benutzerordner konnte nicht erstellt werden!", "Impossible de créer le dossier de travail de l'utilisateur\u00a0!", "Impossibile creare la cartella di lavoro dell'utente!", "¡No se pudo crear la carpeta de trabajo del usuario!", "Não foi possível criar a pasta de trabalho do utilizador!", "无法创建用户工作文件夹！"),
"Could not create home programs directory!": ("Programmordner im Benutzerordner konnte nicht erstellt werden!", "Impossible de créer le dossier des programmes de l'utilisateur\u00a0!", "Impossibile creare la cartella dei programmi dell'utente!", "¡No se pudo crear la carpeta de programas del usuario!", "Não foi possível criar a pasta de programas do utilizador!", "无法创建用户程序文件夹！"),
"Could not create program directory!": ("Programmordner konnte nicht erstellt werden!", "Impossible de créer le dossier de programmes\u00a0!", "Impossibile creare la cartella dei programmi!", "¡No se pudo crear la carpeta de programas!", "Não foi possível criar a pasta de programas!", "无法创建程序文件夹！"),
"Could not copy programs!": ("Programme konnten nicht kopiert werden!", "Impossible de copier les programmes\u00a0!", "Impossibile copiare i programmi!", "¡No se pudieron copiar los programas!", "Não foi possível copiar os programas!", "无法复制程序！"),
"The template program ./data/empty.xml could not be read. New programs and exports are not possible.": (
  "Das Vorlagenprogramm ./data/empty.xml konnte nicht gelesen werden. Neue Programme und Exporte sind nicht möglich.",
  "Le programme modèle ./data/empty.xml n'a pas pu être lu. Les nouveaux programmes et les exportations ne sont pas possibles.",
  "Impossibile leggere il programma modello ./data/empty.xml. Non è possibile creare nuovi programmi né esportare.",
  "No se pudo leer el programa plantilla ./data/empty.xml. No es posible crear programas nuevos ni exportar.",
  "Não foi possível ler o programa modelo ./data/empty.xml. Não é possível criar novos programas nem exportar.",
  "无法读取模板程序 ./data/empty.xml。无法新建程序，也无法导出。"),
"Save programs selection?": ("Programmauswahl speichern?", "Enregistrer la sélection de programmes\u00a0?", "Salvare la selezione di programmi?", "¿Guardar la selección de programas?", "Guardar a seleção de programas?", "保存右侧表格中的程序？"),
"opened program list: ": ("Geöffnete Programmliste: ", "Liste de programmes ouverte\u00a0: ", "Elenco programmi aperto: ", "Lista de programas abierta: ", "Lista de programas aberta: ", "已打开的程序列表："),
"Loaded programs": ("Geladene Programme", "Programmes chargés", "Programmi caricati", "Programas cargados", "Programas carregados", "已加载的程序"),
"Programs for editing": ("Programme zum Bearbeiten", "Programmes à modifier", "Programmi da modificare", "Programas para editar", "Programas para editar", "待编辑的程序"),
# tables, overview, list operations
"Nr.;Material;Name": ("Nr.;Material;Name", "N°;Matériau;Nom", "N.;Materiale;Nome", "N.º;Material;Nombre", "N.º;Material;Nome", "编号;材料;名称"),
"All 300 program slots occupied!": ("Alle 300 Programmplätze sind belegt!", "Les 300 emplacements de programme sont occupés\u00a0!", "Tutti i 300 posti programma sono occupati!", "¡Las 300 posiciones de programa están ocupadas!", "Todas as 300 posições de programa estão ocupadas!", "全部 300 个程序位置均已占用！"),
"Only programs in the right table can be edited!": ("Nur Programme in der rechten Tabelle können bearbeitet werden!", "Seuls les programmes du tableau de droite peuvent être modifiés\u00a0!", "Si possono modificare solo i programmi della tabella di destra!", "¡Solo se pueden editar los programas de la tabla derecha!", "Só podem ser editados os programas da tabela da direita!", "只能编辑右侧表格中的程序！"),
"Program name": ("Programmname", "Nom du programme", "Nome del programma", "Nombre del programa", "Nome do programa", "程序名称"),
"Material": ("Material", "Matériau", "Materiale", "Material", "Material", "材料"),
"Name": ("Name", "Nom", "Nome", "Nombre", "Nome", "名称"),
"Please enter program name and material": ("Bitte Programmname und Material eingeben", "Veuillez saisir le nom du programme et le matériau", "Inserire il nome del programma e il materiale", "Introduzca el nombre del programa y el material", "Introduza o nome do programa e o material", "请输入程序名称和材料"),
# phase and name windows
"Enabled": ("Aktiviert", "Activé", "Attivato", "Activado", "Ativado", "启用"),
"Predry": ("Vortrocknung", "Préséchage", "Preessiccazione", "Presecado", "Pré-secagem", "预干燥"),
"1. Heating": ("1. Aufheizen", "1er chauffage", "1º riscaldamento", "1.er calentamiento", "1.º aquecimento", "第一次加热"),
"2. Heating": ("2. Aufheizen", "2e chauffage", "2º riscaldamento", "2.º calentamiento", "2.º aquecimento", "第二次加热"),
"<b>PEAK": ("<b>ANSTIEG", "<b>MONTÉE", "<b>SALITA", "<b>SUBIDA", "<b>SUBIDA", "<b>升温"),
"<b>PLATEAU": ("<b>HALTEN", "<b>MAINTIEN", "<b>MANTENIMENTO", "<b>MANTENIMIENTO", "<b>MANUTENÇÃO", "<b>保温"),
"1. Vacuum": ("1. Vakuum", "1er vide", "1º vuoto", "1.er vacío", "1.º vácuo", "第一次真空"),
"2. Vacuum": ("2. Vakuum", "2e vide", "2º vuoto", "2.º vacío", "2.º vácuo", "第二次真空"),
"Cooling": ("Abkühlung", "Refroidissement", "Raffreddamento", "Enfriamiento", "Arrefecimento", "冷却"),
"Same name for all languages": ("Gleicher Name für alle Sprachen", "Même nom pour toutes les langues", "Stesso nome per tutte le lingue", "Igual para todos los idiomas", "Igual para todos os idiomas", "所有语言使用相同名称"),
# drive windows and transfers
"Export programs": ("Programme exportieren", "Exporter les programmes", "Esporta programmi", "Exportar programas", "Exportar programas", "导出程序"),
"Import programs": ("Programme importieren", "Importer les programmes", "Importa programmi", "Importar programas", "Importar programas", "导入程序"),
"Prepare USB drive": ("USB-Stick vorbereiten", "Préparer la clé USB", "Prepara chiavetta USB", "Preparar memoria USB", "Preparar pen USB", "准备 U 盘"),
"Import Kelvane programs": ("Kelvane-Programme importieren", "Importer les programmes Kelvane", "Importa programmi Kelvane", "Importar programas Kelvane", "Importar programas Kelvane", "导入 Kelvane 程序"),
"Drive;Label;": ("Laufwerk;Bezeichnung;", "Lecteur;Nom;", "Unità;Etichetta;", "Unidad;Etiqueta;", "Unidade;Etiqueta;", "驱动器;标签;"),
"Select USB drive:": ("USB-Stick auswählen:", "Sélectionner la clé USB\u00a0:", "Seleziona la chiavetta USB:", "Seleccione la memoria USB:", "Selecione a pen USB:", "选择 U 盘："),
"No programs in right table!": ("Keine Programme in der rechten Tabelle!", "Aucun programme dans le tableau de droite\u00a0!", "Nessun programma nella tabella di destra!", "¡No hay programas en la tabla derecha!", "Não há programas na tabela da direita!", "右侧表格中没有程序！"),
"No drive selected!": ("Kein USB-Stick ausgewählt!", "Aucune clé USB sélectionnée\u00a0!", "Nessuna chiavetta USB selezionata!", "¡No se ha seleccionado ninguna memoria USB!", "Nenhuma pen USB selecionada!", "未选择 U 盘！"),
"Overwrite existing file?": ("Vorhandene Datei überschreiben?", "Écraser le fichier existant\u00a0?", "Sovrascrivere il file esistente?", "¿Sobrescribir el archivo existente?", "Substituir o ficheiro existente?", "覆盖现有文件？"),
"Export finished! USB stick can be ejected now and removed afterwards.": (
  "Export abgeschlossen! Der USB-Stick kann jetzt ausgeworfen und danach entfernt werden.",
  "Exportation terminée\u00a0! La clé USB peut maintenant être éjectée, puis retirée.",
  "Esportazione completata! Ora è possibile espellere la chiavetta USB e poi rimuoverla.",
  "¡Exportación finalizada! Ahora puede expulsar la memoria USB y después retirarla.",
  "Exportação concluída! A pen USB pode agora ser ejetada e depois removida.",
  "导出完成！现在可以弹出 U 盘，然后将其拔下。"),
"Export failed: programs.qpk could not be written to the USB stick.": (
  "Export fehlgeschlagen: programs.qpk konnte nicht auf den USB-Stick geschrieben werden.",
  "Échec de l'exportation\u00a0: programs.qpk n'a pas pu être écrit sur la clé USB.",
  "Esportazione non riuscita: impossibile scrivere programs.qpk sulla chiavetta USB.",
  "Error en la exportación: no se pudo escribir programs.qpk en la memoria USB.",
  "Falha na exportação: não foi possível gravar programs.qpk na pen USB.",
  "导出失败：无法将 programs.qpk 写入 U 盘。"),
"Export failed: the program files could not be written.": (
  "Export fehlgeschlagen: Die Programmdateien konnten nicht geschrieben werden.",
  "Échec de l'exportation\u00a0: les fichiers de programme n'ont pas pu être écrits.",
  "Esportazione non riuscita: impossibile scrivere i file di programma.",
  "Error en la exportación: no se pudieron escribir los archivos de programa.",
  "Falha na exportação: não foi possível gravar os ficheiros de programa.",
  "导出失败：无法写入程序文件。"),
"Export failed: the archive could not be created.": ("Export fehlgeschlagen: Das Archiv konnte nicht erstellt werden.", "Échec de l'exportation\u00a0: l'archive n'a pas pu être créée.", "Esportazione non riuscita: impossibile creare l'archivio.", "Error en la exportación: no se pudo crear el archivo .qpk.", "Falha na exportação: não foi possível criar o arquivo.", "导出失败：无法创建程序包。"),
"USB drive": ("USB-Stick", "Clé USB", "Chiavetta USB", "Memoria USB", "Pen USB", "U 盘"),
"No programs found on selected location": ("Am gewählten Ort wurden keine Programme gefunden", "Aucun programme trouvé à l'emplacement sélectionné", "Nessun programma trovato nella posizione selezionata", "No se encontraron programas en la ubicación seleccionada", "Não foram encontrados programas na localização selecionada", "在所选位置未找到程序"),
"Could not copy programs.qpk for selected device": ("programs.qpk konnte vom gewählten Gerät nicht kopiert werden", "Impossible de copier programs.qpk depuis le périphérique sélectionné", "Impossibile copiare programs.qpk dal dispositivo selezionato", "No se pudo copiar programs.qpk del dispositivo seleccionado", "Não foi possível copiar programs.qpk do dispositivo selecionado", "无法从所选设备复制 programs.qpk"),
"Could not delete programs.qpk": ("programs.qpk konnte nicht gelöscht werden", "Impossible de supprimer programs.qpk", "Impossibile eliminare programs.qpk", "No se pudo eliminar programs.qpk", "Não foi possível eliminar programs.qpk", "无法删除 programs.qpk"),
"Could not delete import folder": ("Importordner konnte nicht gelöscht werden", "Impossible de supprimer le dossier d'importation", "Impossibile eliminare la cartella di importazione", "No se pudo eliminar la carpeta de importación", "Não foi possível eliminar a pasta de importação", "无法删除导入文件夹"),
"The archive is damaged or holds no programs. The loaded programs were kept.": (
  "Das Archiv ist beschädigt oder enthält keine Programme. Die geladenen Programme bleiben erhalten.",
  "L'archive est endommagée ou ne contient aucun programme. Les programmes chargés ont été conservés.",
  "L'archivio è danneggiato o non contiene programmi. I programmi caricati sono stati conservati.",
  "El archivo .qpk está dañado o no contiene programas. Se han conservado los programas cargados.",
  "O arquivo está danificado ou não contém programas. Os programas carregados foram mantidos.",
  "程序包已损坏或不包含程序。已保留已加载的程序。"),
"The archive is damaged (it ends too early). The loaded programs were kept.": (
  "Das Archiv ist beschädigt (es ist unvollständig). Die geladenen Programme bleiben erhalten.",
  "L'archive est endommagée (elle est incomplète). Les programmes chargés ont été conservés.",
  "L'archivio è danneggiato (è incompleto). I programmi caricati sono stati conservati.",
  "El archivo .qpk está dañado (está incompleto). Se han conservado los programas cargados.",
  "O arquivo está danificado (está incompleto). Os programas carregados foram mantidos.",
  "程序包已损坏（文件不完整）。已保留已加载的程序。"),
"Delete existing file?": ("Vorhandene Datei löschen?", "Supprimer le fichier existant\u00a0?", "Eliminare il file esistente?", "¿Eliminar el archivo existente?", "Eliminar o ficheiro existente?", "删除现有文件？"),
"Preparing finished. USB Stick can be ejected now and removed afterwards.": (
  "Vorbereitung abgeschlossen. Der USB-Stick kann jetzt ausgeworfen und danach entfernt werden.",
  "Préparation terminée. La clé USB peut maintenant être éjectée, puis retirée.",
  "Preparazione completata. Ora è possibile espellere la chiavetta USB e poi rimuoverla.",
  "Preparación finalizada. Ahora puede expulsar la memoria USB y después retirarla.",
  "Preparação concluída. A pen USB pode agora ser ejetada e depois removida.",
  "准备完成。现在可以弹出 U 盘，然后将其拔下。"),
"Preparing failed: the USB stick could not be prepared.": ("Vorbereitung fehlgeschlagen: Der USB-Stick konnte nicht vorbereitet werden.", "Échec de la préparation\u00a0: la clé USB n'a pas pu être préparée.", "Preparazione non riuscita: impossibile preparare la chiavetta USB.", "Error en la preparación: no se pudo preparar la memoria USB.", "Falha na preparação: não foi possível preparar a pen USB.", "准备失败：无法准备 U 盘。"),
"Select file": ("Datei auswählen", "Sélectionner le fichier", "Seleziona file", "Seleccionar archivo", "Selecionar ficheiro", "选择文件"),
"Select folder": ("Ordner auswählen", "Sélectionner le dossier", "Seleziona cartella", "Seleccionar carpeta", "Selecionar pasta", "选择文件夹"),
"Look in:": ("Suchen in:", "Regarder dans\u00a0:", "Cerca in:", "Buscar en:", "Procurar em:", "查找范围："),
"File &name:": ("&Dateiname:", "&Nom du fichier\u00a0:", "&Nome file:", "&Nombre de archivo:", "&Nome do ficheiro:", "文件名(&N)："),
"&Folder:": ("&Ordner:", "&Dossier\u00a0:", "&Cartella:", "&Carpeta:", "&Pasta:", "文件夹(&F)："),
"Files of type:": ("Dateityp:", "Types de fichiers\u00a0:", "Tipo file:", "Tipo de archivo:", "Ficheiros do tipo:", "文件类型："),
"Cancel": ("Abbrechen", "Annuler", "Annulla", "Cancelar", "Cancelar", "取消"),
"PC": ("PC", "PC", "PC", "PC", "PC", "PC"),
"Programs were exported to PC successful!": ("Die Programme wurden erfolgreich auf den PC exportiert!", "Les programmes ont été exportés vers le PC avec succès\u00a0!", "I programmi sono stati esportati correttamente sul PC!", "¡Los programas se exportaron correctamente al PC!", "Os programas foram exportados para o PC com sucesso!", "程序已成功导出到 PC！"),
"Export failed: programs.qpk could not be written to the selected folder.": (
  "Export fehlgeschlagen: programs.qpk konnte nicht in den ausgewählten Ordner geschrieben werden.",
  "Échec de l'exportation\u00a0: programs.qpk n'a pas pu être écrit dans le dossier sélectionné.",
  "Esportazione non riuscita: impossibile scrivere programs.qpk nella cartella selezionata.",
  "Error en la exportación: no se pudo escribir programs.qpk en la carpeta seleccionada.",
  "Falha na exportação: não foi possível gravar programs.qpk na pasta selecionada.",
  "导出失败：无法将 programs.qpk 写入所选文件夹。"),
# program-set library
"existing programs;": ("Vorhandene Programme;", "Programmes existants;", "Programmi esistenti;", "Programas existentes;", "Programas existentes;", "现有程序;"),
"Load programs": ("Programme laden", "Charger les programmes", "Carica programmi", "Cargar programas", "Carregar programas", "加载程序"),
"The program file %1 could not be read. Only the programs before it were loaded.": (
  "Die Programmdatei %1 konnte nicht gelesen werden. Nur die Programme davor wurden geladen.",
  "Le fichier de programme %1 n'a pas pu être lu. Seuls les programmes qui le précèdent ont été chargés.",
  "Impossibile leggere il file di programma %1. Sono stati caricati solo i programmi precedenti.",
  "No se pudo leer el archivo de programa %1. Solo se cargaron los programas anteriores.",
  "Não foi possível ler o ficheiro de programa %1. Apenas os programas anteriores foram carregados.",
  "无法读取程序文件 %1。仅加载了它之前的程序。"),
"Save programs": ("Programme speichern", "Enregistrer les programmes", "Salva programmi", "Guardar programas", "Guardar programas", "保存程序"),
"Delete programs": ("Programme löschen", "Supprimer les programmes", "Elimina programmi", "Eliminar programas", "Eliminar programas", "删除程序"),
"Show preinstalled programs": ("Vorinstallierte Programme anzeigen", "Afficher les programmes préinstallés", "Mostra programmi preinstallati", "Mostrar programas preinstalados", "Mostrar programas pré-instalados", "显示预装程序"),
"No program selected!": ("Kein Programm ausgewählt!", "Aucun programme sélectionné\u00a0!", "Nessun programma selezionato!", "¡No se ha seleccionado ningún programa!", "Nenhum programa selecionado!", "未选择程序！"),
"_ not allowed as first character of name": ("_ ist als erstes Zeichen des Namens nicht erlaubt", "_ n'est pas autorisé comme premier caractère du nom", "_ non è consentito come primo carattere del nome", "_ no está permitido como primer carácter del nombre", "_ não é permitido como primeiro carácter do nome", "名称的第一个字符不能是 _"),
"not allowed in filename!": ("sind im Dateinamen nicht erlaubt!", "ne sont pas autorisés dans le nom de fichier\u00a0!", "non sono consentiti nel nome del file!", "¡no están permitidos en el nombre de archivo!", "não são permitidos no nome do ficheiro!", "不允许出现在文件名中！"),
"No valid name entered!": ("Kein gültiger Name eingegeben!", "Aucun nom valide saisi\u00a0!", "Nessun nome valido inserito!", "¡No se ha introducido ningún nombre válido!", "Não foi introduzido nenhum nome válido!", "未输入有效名称！"),
"Overwrite existing program?": ("Vorhandenen Programmsatz überschreiben?", "Écraser le jeu de programmes existant\u00a0?", "Sovrascrivere il gruppo di programmi esistente?", "¿Sobrescribir el conjunto de programas existente?", "Substituir o conjunto de programas existente?", "覆盖现有程序组？"),
"Could not access path!": ("Auf den Pfad konnte nicht zugegriffen werden!", "Impossible d'accéder au chemin\u00a0!", "Impossibile accedere al percorso!", "¡No se pudo acceder a la ruta!", "Não foi possível aceder ao caminho!", "无法访问路径！"),
"Programs could not be saved!": ("Die Programme konnten nicht gespeichert werden!", "Impossible d'enregistrer les programmes\u00a0!", "Impossibile salvare i programmi!", "¡No se pudieron guardar los programas!", "Não foi possível guardar os programas!", "无法保存程序！"),
"file could not be deleted!": ("Datei konnte nicht gelöscht werden!", "Le fichier n'a pas pu être supprimé\u00a0!", "Impossibile eliminare il file!", "¡No se pudo eliminar el archivo!", "Não foi possível eliminar o ficheiro!", "无法删除文件！"),
"could not delete folder!": ("Ordner konnte nicht gelöscht werden!", "Impossible de supprimer le dossier\u00a0!", "Impossibile eliminare la cartella!", "¡No se pudo eliminar la carpeta!", "Não foi possível eliminar a pasta!", "无法删除文件夹！"),
"Can not delete %1 programs": ("%1-Programme können nicht gelöscht werden", "Impossible de supprimer les programmes %1", "Impossibile eliminare i programmi %1", "No se pueden eliminar los programas %1", "Não é possível eliminar os programas %1", "无法删除 %1 程序"),
"Program name;": ("Programmname;", "Nom du programme;", "Nome del programma;", "Nombre del programa;", "Nome do programa;", "程序名称;"),
"Kelvane import: ": ("Kelvane-Import: ", "Importation Kelvane\u00a0: ", "Importazione Kelvane: ", "Importación Kelvane: ", "Importação Kelvane: ", "Kelvane 导入："),
"The Kelvane file could not be read. The loaded programs were kept.": (
  "Die Kelvane-Datei konnte nicht gelesen werden. Die geladenen Programme bleiben erhalten.",
  "Impossible de lire le fichier Kelvane. Les programmes chargés ont été conservés.",
  "Impossibile leggere il file Kelvane. I programmi caricati sono stati conservati.",
  "No se pudo leer el archivo Kelvane. Se han conservado los programas cargados.",
  "Não foi possível ler o ficheiro Kelvane. Os programas carregados foram mantidos.",
  "无法读取 Kelvane 文件。已保留已加载的程序。"),
"The Kelvane file holds more programs than fit into the list. Only the first %1 were imported.": (
  "Die Kelvane-Datei enthält mehr Programme, als in die Liste passen. Nur die ersten %1 wurden importiert.",
  "Le fichier Kelvane contient plus de programmes que la liste ne peut en contenir. Seuls les %1 premiers ont été importés.",
  "Il file Kelvane contiene più programmi di quanti ne entrino nell'elenco. Sono stati importati solo i primi %1.",
  "El archivo Kelvane contiene más programas de los que caben en la lista. Solo se importaron los primeros %1.",
  "O ficheiro Kelvane contém mais programas do que cabem na lista. Só foram importados os primeiros %1.",
  "Kelvane 文件中的程序多于列表可容纳的数量。仅导入了前 %1 个。"),
# materials of the preinstalled program sets (they come from data/programs)
"Metal": ("Metall", "Métal", "Metallo", "Metal", "Metal", "金属"),
"Opaquer": ("Opaker", "Opaque", "Opaco", "Opaquer", "Opaco", "遮色"),
"Shoulder": ("Schulter", "Épaulem.", "Spalla", "Hombro", "Ombro", "肩台瓷"),
"Dentin": ("Dentin", "Dentine", "Dentina", "Dentina", "Dentina", "牙本质"),
"Incisal": ("Schneide", "Incisal", "Incisale", "Incisal", "Incisal", "切端"),
"Add-on": ("Korrektur", "Retouche", "Ritocco", "Retoque", "Correção", "修正"),
"Glaze": ("Glasur", "Glaçure", "Glasura", "Glaseado", "Glaze", "釉料"),
"Stain": ("Malfarbe", "Maquill.", "Supercol.", "Maquill.", "Pigmento", "染色"),
"Bonder": ("Bonder", "Bonder", "Bonder", "Bonder", "Bonder", "结合剂"),
"Gingiva": ("Gingiva", "Gencive", "Gengiva", "Encía", "Gengiva", "牙龈"),
"Liner": ("Liner", "Liner", "Liner", "Liner", "Liner", "内衬"),
"ZrVeneer": ("Zr-Verbl.", "Céram. Zr", "Ceram. Zr", "Cerám. Zr", "Cerâm. Zr", "氧化锆饰瓷"),
"LS2": ("LS2", "LS2", "LS2", "LS2", "LS2", "二硅酸锂"),
"PressCer": ("Pressker.", "Pressée", "Pressata", "Prensada", "Prensada", "铸瓷"),
# transfer safeguards and the Kelvane template
"The selected USB stick is no longer available. Nothing was changed on it.": (
  "Der gewählte USB-Stick ist nicht mehr verfügbar. Auf dem Stick wurde nichts geändert.",
  "La clé USB sélectionnée n'est plus disponible. Rien n'y a été modifié.",
  "La chiavetta USB selezionata non è più disponibile. Non è stata apportata alcuna modifica.",
  "La memoria USB seleccionada ya no está disponible. No se ha modificado nada en ella.",
  "A pen USB selecionada já não está disponível. Nada foi alterado nela.",
  "所选 U 盘已不可用。U 盘上的内容未作任何更改。"),
"This folder is used by the program itself. Please select another folder!": (
  "Dieser Ordner wird vom Programm selbst verwendet. Bitte einen anderen Ordner auswählen!",
  "Ce dossier est utilisé par le programme lui-même. Veuillez sélectionner un autre dossier\u00a0!",
  "Questa cartella è usata dal programma stesso. Selezionare un'altra cartella!",
  "Esta carpeta la utiliza el propio programa. ¡Seleccione otra carpeta!",
  "Esta pasta é utilizada pelo próprio programa. Selecione outra pasta!",
  "此文件夹由程序自身使用。请选择其他文件夹！"),
"The programs could not be unpacked completely (is the disk full?). The loaded programs were kept.": (
  "Die Programme konnten nicht vollständig entpackt werden (ist der Datenträger voll?). Die geladenen Programme bleiben erhalten.",
  "Les programmes n'ont pas pu être extraits entièrement (le disque est-il plein\u00a0?). Les programmes chargés ont été conservés.",
  "Non è stato possibile estrarre completamente i programmi (il disco è pieno?). I programmi caricati sono stati conservati.",
  "No se pudieron extraer todos los programas (¿está lleno el disco?). Se han conservado los programas cargados.",
  "Não foi possível extrair todos os programas (o disco está cheio?). Os programas carregados foram mantidos.",
  "无法完整解压程序（磁盘是否已满？）。已保留已加载的程序。"),
"The archive is too large or holds too many files to be a program set. The loaded programs were kept.": (
  "Das Archiv ist für einen Programmsatz zu groß oder enthält zu viele Dateien. Die geladenen Programme bleiben erhalten.",
  "L'archive est trop volumineuse ou contient trop de fichiers pour être un jeu de programmes. Les programmes chargés ont été conservés.",
  "L'archivio è troppo grande o contiene troppi file per essere un gruppo di programmi. I programmi caricati sono stati conservati.",
  "El archivo .qpk es demasiado grande o contiene demasiados archivos para ser un conjunto de programas. Se han conservado los programas cargados.",
  "O arquivo é demasiado grande ou contém demasiados ficheiros para ser um conjunto de programas. Os programas carregados foram mantidos.",
  "程序包过大或包含的文件过多，不是有效的程序组。已保留已加载的程序。"),
"Files of the archive that are too large to be programs were skipped.": (
  "Dateien des Archivs, die für Programme zu groß sind, wurden übersprungen.",
  "Les fichiers de l'archive trop volumineux pour être des programmes ont été ignorés.",
  "I file dell'archivio troppo grandi per essere programmi sono stati ignorati.",
  "Se han omitido los archivos del archivo .qpk que son demasiado grandes para ser programas.",
  "Os ficheiros do arquivo demasiado grandes para serem programas foram ignorados.",
  "程序包中过大、不可能是程序的文件已被跳过。"),
"Another transfer is running. Please try again when it has finished.": (
  "Eine andere Übertragung läuft. Bitte nach deren Ende erneut versuchen.",
  "Un autre transfert est en cours. Veuillez réessayer lorsqu'il sera terminé.",
  "È in corso un altro trasferimento. Riprovare al termine.",
  "Hay otra transferencia en curso. Inténtelo de nuevo cuando haya terminado.",
  "Está em curso outra transferência. Tente novamente quando terminar.",
  "另一个传输正在进行。请在其完成后重试。"),
"The transfer could not start: transfer.lock in the program's data folder is not a lock file and could not be removed. Please remove it and try again.": (
  "Die Übertragung konnte nicht gestartet werden: transfer.lock im Datenordner des Programms ist keine Sperrdatei und konnte nicht entfernt werden. Bitte entfernen und erneut versuchen.",
  "Impossible de démarrer le transfert\u00a0: transfer.lock dans le dossier de données du programme n'est pas un fichier de verrouillage et n'a pas pu être supprimé. Veuillez le supprimer et réessayer.",
  "Impossibile avviare il trasferimento: transfer.lock nella cartella dati del programma non è un file di blocco e non è stato possibile rimuoverlo. Rimuoverlo e riprovare.",
  "La transferencia no pudo iniciarse: transfer.lock en la carpeta de datos del programa no es un archivo de bloqueo y no se pudo eliminar. Elimínelo e inténtelo de nuevo.",
  "Não foi possível iniciar a transferência: transfer.lock na pasta de dados do programa não é um ficheiro de bloqueio e não pôde ser removido. Remova-o e tente novamente.",
  "无法开始传输：程序数据文件夹中的 transfer.lock 不是锁文件，且无法删除。请将其删除后重试。"),
"The archive could not be read on this computer: the archive library is missing. The loaded programs were kept.": (
  "Das Archiv kann auf diesem Computer nicht gelesen werden: Die Archivbibliothek fehlt. Die geladenen Programme bleiben erhalten.",
  "L'archive ne peut pas être lue sur cet ordinateur\u00a0: la bibliothèque d'archives est absente. Les programmes chargés ont été conservés.",
  "L'archivio non può essere letto su questo computer: manca la libreria degli archivi. I programmi caricati sono stati conservati.",
  "El archivo .qpk no se puede leer en este ordenador: falta la biblioteca de archivado. Se han conservado los programas cargados.",
  "O arquivo não pode ser lido neste computador: falta a biblioteca de arquivos. Os programas carregados foram mantidos.",
  "无法在此计算机上读取程序包：缺少归档库。已保留已加载的程序。"),
"The archive could not be written on this computer: the archive library is missing. Nothing was exported.": (
  "Das Archiv kann auf diesem Computer nicht geschrieben werden: Die Archivbibliothek fehlt. Es wurde nichts exportiert.",
  "L'archive ne peut pas être écrite sur cet ordinateur\u00a0: la bibliothèque d'archives est absente. Rien n'a été exporté.",
  "L'archivio non può essere scritto su questo computer: manca la libreria degli archivi. Non è stato esportato nulla.",
  "El archivo .qpk no se puede escribir en este ordenador: falta la biblioteca de archivado. No se ha exportado nada.",
  "O arquivo não pode ser escrito neste computador: falta a biblioteca de arquivos. Nada foi exportado.",
  "无法在此计算机上写入程序包：缺少归档库。未导出任何内容。"),
"The template program ./data/empty.xml could not be read. The Kelvane file was not imported.": (
  "Das Vorlagenprogramm ./data/empty.xml konnte nicht gelesen werden. Die Kelvane-Datei wurde nicht importiert.",
  "Le programme modèle ./data/empty.xml n'a pas pu être lu. Le fichier Kelvane n'a pas été importé.",
  "Impossibile leggere il programma modello ./data/empty.xml. Il file Kelvane non è stato importato.",
  "No se pudo leer el programa plantilla ./data/empty.xml. El archivo Kelvane no se ha importado.",
  "Não foi possível ler o programa modelo ./data/empty.xml. O ficheiro Kelvane não foi importado.",
  "无法读取模板程序 ./data/empty.xml。未导入 Kelvane 文件。"),
"The transfer could not start: the program's data folder %1 cannot be written. Please check its access rights and try again.": (
  "Die Übertragung konnte nicht gestartet werden: Der Datenordner des Programms %1 ist nicht beschreibbar. Bitte seine Zugriffsrechte prüfen und erneut versuchen.",
  "Impossible de démarrer le transfert\u00a0: le dossier de données du programme %1 n'est pas accessible en écriture. Veuillez vérifier ses droits d'accès et réessayer.",
  "Impossibile avviare il trasferimento: la cartella dati del programma %1 non è scrivibile. Controllarne i diritti di accesso e riprovare.",
  "La transferencia no pudo iniciarse: no se puede escribir en la carpeta de datos del programa %1. Compruebe los permisos de acceso de la carpeta e inténtelo de nuevo.",
  "Não foi possível iniciar a transferência: a pasta de dados do programa %1 não permite escrita. Verifique as permissões de acesso e tente novamente.",
  "无法开始传输：无法写入程序数据文件夹 %1。请检查其访问权限后重试。"),
"The transfer could not start: another computer holds the transfer lock %1. If no transfer is running there, please remove this file and try again.": (
  "Die Übertragung konnte nicht gestartet werden: Ein anderer Computer hält die Übertragungssperre %1. Wenn dort keine Übertragung läuft, bitte diese Datei entfernen und erneut versuchen.",
  "Impossible de démarrer le transfert\u00a0: un autre ordinateur détient le verrou de transfert %1. Si aucun transfert n'y est en cours, veuillez supprimer ce fichier et réessayer.",
  "Impossibile avviare il trasferimento: un altro computer detiene il blocco di trasferimento %1. Se su quel computer non è in corso alcun trasferimento, rimuovere questo file e riprovare.",
  "La transferencia no pudo iniciarse: otro ordenador tiene el bloqueo de transferencia %1. Si en ese ordenador no se está realizando ninguna transferencia, elimine este archivo e inténtelo de nuevo.",
  "Não foi possível iniciar a transferência: outro computador detém o bloqueio de transferência %1. Se não estiver a decorrer nenhuma transferência nesse computador, remova este ficheiro e tente novamente.",
  "无法开始传输：另一台计算机持有传输锁 %1。如果该计算机上没有正在进行的传输，请删除此文件后重试。"),
}
_A = "<font size = 4 color = black > Am Beispielhof 47, 98765 Musterstadt </font>"
KNOWN[_A] = (_A,) * 6
KNOWN["<font size = 4 color = black > Germany </font>"] = tuple("<font size = 4 color = black > %s </font>" % c for c in
    ("Deutschland", "Allemagne", "Germania", "Alemania", "Alemanha", "德国"))


# Texts that the program translates but lupdate does not find in src: the
# materials of the preinstalled sets (shown through the main window's
# translation). lupdate reads them from a file written for the run; without
# it, -no-obsolete would drop their translations.
EXTRA = os.path.join(ROOT, "data", "lang", "shipped_texts.cpp")


def extra_texts():
    texts = set()
    for folder, _, files in os.walk(os.path.join(ROOT, "data", "programs")):
        for name in files:
            if re.fullmatch(r"pro_\d{3}\.xml", name):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    found = re.search(r'\bMatName="([^"]*)"', f.read())
                if found and found.group(1):
                    texts.add(html.unescape(found.group(1)))
    return sorted(texts)


def write_extra():
    with open(EXTRA, "w", encoding="utf-8") as out:
        out.write("// Written by scripts/update_translations.py for lupdate; removed after the run.\n")
        out.write("static const char *const shippedTexts[] = {\n")
        for text in extra_texts():
            out.write('    QT_TRANSLATE_NOOP("T47progs", %s),\n' % json.dumps(text, ensure_ascii=False))
        out.write("};\n")


def lupdate(ts):
    subprocess.run(["lupdate", "-no-obsolete", os.path.join(ROOT, "src"), EXTRA, "-ts", ts],
                   check=True, cwd=ROOT, stdout=subprocess.DEVNULL)


def write_ts(ts, tree):
    with open(ts, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(tree.getroot(), encoding="unicode") + "\n")


def main():
    write_extra()
    try:
        return update()
    finally:
        os.remove(EXTRA)


def update():
    missing = set()
    for lang in LANGS:
        ts = os.path.join(ROOT, "data", "lang", "t47tool_%s.ts" % lang)
        lupdate(ts)
        tree = ET.parse(ts)
        changed = False
        count = 0
        for message in tree.iter("message"):
            count += 1
            source = message.find("source").text or ""
            translation = message.find("translation")
            finished = translation.get("type") != "unfinished" and (translation.text or "")
            if lang != "en" and source in KNOWN:
                text = KNOWN[source][COLUMN[lang]]
                if finished and translation.text == text:
                    continue
            elif finished:
                continue
            elif lang == "en":
                text = source
            else:
                missing.add(source)
                continue
            translation.text = text
            translation.attrib.pop("type", None)
            changed = True
        if changed:
            write_ts(ts, tree)
            lupdate(ts)   # back into lupdate's own layout
        print("%s: %d messages" % (lang, count))
    for source in sorted(missing):
        print("needs a translation: %r" % source)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
