#!/usr/bin/env python3
"""Refreshes the translation sources data/lang/t47tool_xx.ts by hand.

Runs `lupdate -no-obsolete src data/lang/program_file_texts.h -ts
data/lang/t47tool_xx.ts` for the seven languages (the header lists the texts
that come from the shipped program files rather than the code, such as the
materials of the preinstalled sets), then fills every message that is still
unfinished: English with its source text, the other languages from the table
of known translations below. Translations already in a .ts file are never
changed. Prints the texts that still need a translator; add them to the table
(or translate them in the .ts files with Qt Linguist) and run the script
again.

The build only compiles the .ts files; it never runs lupdate.
"""
import os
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
"&Delete": ("L&öschen", "&Supprimer", "E&limina", "&Borrar", "E&liminar", "删除(&D)"),
"&File": ("&Datei", "&Fichier", "&File", "&Archivo", "&Ficheiro", "文件(&F)"),
"&Language": ("&Sprache", "&Langue", "&Lingua", "&Idioma", "&Idioma", "语言(&L)"),
"&Help": ("&Hilfe", "&Aide", "&Aiuto", "A&yuda", "A&juda", "帮助(&H)"),
"&Contents": ("&Handbuch", "&Manuel", "&Manuale", "&Manual", "&Manual", "手册(&C)"),
"&Instructions": ("&Kurzanleitung", "&Guide rapide", "&Istruzioni", "&Instrucciones", "&Instruções", "简要说明(&I)"),
"&About": ("&Über", "À &propos", "&Informazioni", "&Acerca de", "&Acerca de", "关于(&A)"),
"About": ("Über", "À propos", "Informazioni", "Acerca de", "Acerca de", "关于"),
# start-up and shutdown
"Could not create AppData directory!": ("AppData-Verzeichnis konnte nicht erstellt werden!", "Impossible de créer le dossier AppData !", "Impossibile creare la cartella AppData!", "¡No se pudo crear la carpeta AppData!", "Não foi possível criar a pasta AppData!", "无法创建 AppData 目录！"),
"Could not create Local directory!": ("Local-Verzeichnis konnte nicht erstellt werden!", "Impossible de créer le dossier Local !", "Impossibile creare la cartella Local!", "¡No se pudo crear la carpeta Local!", "Não foi possível criar a pasta Local!", "无法创建 Local 目录！"),
"Could not create home working directory!": ("Arbeitsverzeichnis im Benutzerordner konnte nicht erstellt werden!", "Impossible de créer le dossier de travail de l'utilisateur !", "Impossibile creare la cartella di lavoro dell'utente!", "¡No se pudo crear la carpeta de trabajo del usuario!", "Não foi possível criar a pasta de trabalho do utilizador!", "无法创建用户工作目录！"),
"Could not create home programs directory!": ("Programmverzeichnis im Benutzerordner konnte nicht erstellt werden!", "Impossible de créer le dossier des programmes de l'utilisateur !", "Impossibile creare la cartella dei programmi dell'utente!", "¡No se pudo crear la carpeta de programas del usuario!", "Não foi possível criar a pasta de programas do utilizador!", "无法创建用户程序目录！"),
"Could not create program directory!": ("Programmverzeichnis konnte nicht erstellt werden!", "Impossible de créer le dossier de programmes !", "Impossibile creare la cartella dei programmi!", "¡No se pudo crear la carpeta de programas!", "Não foi possível criar a pasta de programas!", "无法创建程序目录！"),
"Could not copy programs!": ("Programme konnten nicht kopiert werden!", "Impossible de copier les programmes !", "Impossibile copiare i programmi!", "¡No se pudieron copiar los programas!", "Não foi possível copiar os programas!", "无法复制程序！"),
"The template program ./data/empty.xml could not be read. New programs and exports are not possible.": (
  "Das Vorlagenprogramm ./data/empty.xml konnte nicht gelesen werden. Neue Programme und Exporte sind nicht möglich.",
  "Le programme modèle ./data/empty.xml n'a pas pu être lu. Les nouveaux programmes et les exportations ne sont pas possibles.",
  "Impossibile leggere il programma modello ./data/empty.xml. Non è possibile creare nuovi programmi né esportare.",
  "No se pudo leer el programa plantilla ./data/empty.xml. No es posible crear programas nuevos ni exportar.",
  "Não foi possível ler o programa modelo ./data/empty.xml. Não é possível criar novos programas nem exportar.",
  "无法读取模板程序 ./data/empty.xml。无法新建程序，也无法导出。"),
"Save programs selection?": ("Programmauswahl speichern?", "Enregistrer la sélection de programmes ?", "Salvare la selezione di programmi?", "¿Guardar la selección de programas?", "Guardar a seleção de programas?", "保存所选程序？"),
"opened program list: ": ("geöffnete Programmliste: ", "liste de programmes ouverte : ", "elenco programmi aperto: ", "lista de programas abierta: ", "lista de programas aberta: ", "已打开的程序列表："),
"Loaded programs": ("Geladene Programme", "Programmes chargés", "Programmi caricati", "Programas cargados", "Programas carregados", "已加载的程序"),
"Programs for editing": ("Programme zum Bearbeiten", "Programmes à modifier", "Programmi da modificare", "Programas para editar", "Programas para editar", "待编辑的程序"),
# tables, overview, list operations
"Nr.;Material;Name": ("Nr.;Material;Name", "N°;Matériau;Nom", "N.;Materiale;Nome", "N.º;Material;Nombre", "N.º;Material;Nome", "编号;材料;名称"),
"All 300 program slots occupied!": ("Alle 300 Programmplätze sind belegt!", "Les 300 emplacements de programme sont occupés !", "Tutti i 300 posti programma sono occupati!", "¡Las 300 posiciones de programa están ocupadas!", "Todas as 300 posições de programa estão ocupadas!", "全部 300 个程序位置均已占用！"),
"Only programs in the right table can be edited!": ("Nur Programme in der rechten Tabelle können bearbeitet werden!", "Seuls les programmes du tableau de droite peuvent être modifiés !", "Si possono modificare solo i programmi della tabella di destra!", "¡Solo se pueden editar los programas de la tabla derecha!", "Só podem ser editados os programas da tabela da direita!", "只能编辑右侧表格中的程序！"),
"Program name": ("Programmname", "Nom du programme", "Nome del programma", "Nombre del programa", "Nome do programa", "程序名称"),
"Material": ("Material", "Matériau", "Materiale", "Material", "Material", "材料"),
"Name": ("Name", "Nom", "Nome", "Nombre", "Nome", "名称"),
"Please enter program name and material": ("Bitte Programmname und Material eingeben", "Veuillez saisir le nom du programme et le matériau", "Inserire il nome del programma e il materiale", "Introduzca el nombre del programa y el material", "Introduza o nome do programa e o material", "请输入程序名称和材料"),
# phase and name windows
"Enabled": ("Aktiviert", "Activé", "Attivato", "Activado", "Ativado", "启用"),
"Predry": ("Vortrocknung", "Préséchage", "Preessiccazione", "Presecado", "Pré-secagem", "预干燥"),
"1. Heating": ("1. Aufheizen", "1er chauffage", "1° riscaldamento", "1.er calentamiento", "1.º aquecimento", "第一次加热"),
"2. Heating": ("2. Aufheizen", "2e chauffage", "2° riscaldamento", "2.º calentamiento", "2.º aquecimento", "第二次加热"),
"<b>PEAK": ("<b>SPITZE", "<b>PIC", "<b>PICCO", "<b>PICO", "<b>PICO", "<b>峰值"),
"<b>PLATEAU": ("<b>PLATEAU", "<b>PALIER", "<b>PLATEAU", "<b>MESETA", "<b>PATAMAR", "<b>平台"),
"1. Vacuum": ("1. Vakuum", "1er vide", "1° vuoto", "1.er vacío", "1.º vácuo", "第一次真空"),
"2. Vacuum": ("2. Vakuum", "2e vide", "2° vuoto", "2.º vacío", "2.º vácuo", "第二次真空"),
"Cooling": ("Abkühlung", "Refroidissement", "Raffreddamento", "Enfriamiento", "Arrefecimento", "冷却"),
"Same name for all languages": ("Gleicher Name für alle Sprachen", "Même nom pour toutes les langues", "Stesso nome per tutte le lingue", "Mismo nombre para todos los idiomas", "Mesmo nome para todos os idiomas", "所有语言使用相同名称"),
# drive windows and transfers
"Export programs": ("Programme exportieren", "Exporter les programmes", "Esporta programmi", "Exportar programas", "Exportar programas", "导出程序"),
"Import programs": ("Programme importieren", "Importer des programmes", "Importa programmi", "Importar programas", "Importar programas", "导入程序"),
"Prepare USB drive": ("USB-Stick vorbereiten", "Préparer la clé USB", "Prepara chiavetta USB", "Preparar memoria USB", "Preparar pen USB", "准备 U 盘"),
"Import Kelvane programs": ("Kelvane-Programme importieren", "Importer des programmes Kelvane", "Importa programmi Kelvane", "Importar programas Kelvane", "Importar programas Kelvane", "导入 Kelvane 程序"),
"Drive;Label;": ("Laufwerk;Bezeichnung;", "Lecteur;Nom;", "Unità;Etichetta;", "Unidad;Etiqueta;", "Unidade;Etiqueta;", "驱动器;卷标;"),
"Select USB drive:": ("USB-Laufwerk auswählen:", "Sélectionnez la clé USB :", "Selezionare l'unità USB:", "Seleccione la unidad USB:", "Selecione a unidade USB:", "选择 USB 驱动器："),
"No programs in right table!": ("Keine Programme in der rechten Tabelle!", "Aucun programme dans le tableau de droite !", "Nessun programma nella tabella di destra!", "¡No hay programas en la tabla derecha!", "Não há programas na tabela da direita!", "右侧表格中没有程序！"),
"No drive selected!": ("Kein Laufwerk ausgewählt!", "Aucun lecteur sélectionné !", "Nessuna unità selezionata!", "¡No se ha seleccionado ninguna unidad!", "Nenhuma unidade selecionada!", "未选择驱动器！"),
"Overwrite existing file?": ("Vorhandene Datei überschreiben?", "Écraser le fichier existant ?", "Sovrascrivere il file esistente?", "¿Sobrescribir el archivo existente?", "Substituir o ficheiro existente?", "覆盖现有文件？"),
"Export finished! USB stick can be ejected now and removed afterwards.": ("Export abgeschlossen! Der USB-Stick kann jetzt ausgeworfen und danach entfernt werden.", "Exportation terminée ! La clé USB peut maintenant être éjectée, puis retirée.", "Esportazione completata! Ora è possibile espellere la chiavetta USB e poi rimuoverla.", "¡Exportación finalizada! Ahora puede expulsar la memoria USB y después retirarla.", "Exportação concluída! A pen USB pode agora ser ejetada e depois removida.", "导出完成！现在可以弹出 U 盘，然后将其拔下。"),
"USB drive": ("USB-Laufwerk", "Clé USB", "Unità USB", "Unidad USB", "Unidade USB", "USB 驱动器"),
"No programs found on selected location": ("Am gewählten Ort wurden keine Programme gefunden", "Aucun programme trouvé à l'emplacement sélectionné", "Nessun programma trovato nella posizione selezionata", "No se encontraron programas en la ubicación seleccionada", "Não foram encontrados programas na localização selecionada", "在所选位置未找到程序"),
"Could not copy programs.qpk for selected device": ("programs.qpk konnte vom gewählten Gerät nicht kopiert werden", "Impossible de copier programs.qpk depuis le périphérique sélectionné", "Impossibile copiare programs.qpk dal dispositivo selezionato", "No se pudo copiar programs.qpk del dispositivo seleccionado", "Não foi possível copiar programs.qpk do dispositivo selecionado", "无法从所选设备复制 programs.qpk"),
"Could not delete programs.qpk": ("programs.qpk konnte nicht gelöscht werden", "Impossible de supprimer programs.qpk", "Impossibile eliminare programs.qpk", "No se pudo borrar programs.qpk", "Não foi possível eliminar programs.qpk", "无法删除 programs.qpk"),
"Could not delete import folder": ("Importordner konnte nicht gelöscht werden", "Impossible de supprimer le dossier d'importation", "Impossibile eliminare la cartella di importazione", "No se pudo borrar la carpeta de importación", "Não foi possível eliminar a pasta de importação", "无法删除导入文件夹"),
"Delete existing file?": ("Vorhandene Datei löschen?", "Supprimer le fichier existant ?", "Eliminare il file esistente?", "¿Borrar el archivo existente?", "Eliminar o ficheiro existente?", "删除现有文件？"),
"Preparing finished. USB Stick can be ejected now and removed afterwards.": ("Vorbereitung abgeschlossen. Der USB-Stick kann jetzt ausgeworfen und danach entfernt werden.", "Préparation terminée. La clé USB peut maintenant être éjectée, puis retirée.", "Preparazione completata. Ora è possibile espellere la chiavetta USB e poi rimuoverla.", "Preparación finalizada. Ahora puede expulsar la memoria USB y después retirarla.", "Preparação concluída. A pen USB pode agora ser ejetada e depois removida.", "准备完成。现在可以弹出 U 盘，然后将其拔下。"),
"Select file": ("Datei auswählen", "Sélectionner le fichier", "Seleziona file", "Seleccionar archivo", "Selecionar ficheiro", "选择文件"),
"Select folder": ("Ordner auswählen", "Sélectionner le dossier", "Seleziona cartella", "Seleccionar carpeta", "Selecionar pasta", "选择文件夹"),
"Cancel": ("Abbrechen", "Annuler", "Annulla", "Cancelar", "Cancelar", "取消"),
"PC": ("PC", "PC", "PC", "PC", "PC", "电脑"),
"Programs were exported to PC successful!": ("Die Programme wurden erfolgreich auf den PC exportiert!", "Les programmes ont été exportés vers le PC avec succès !", "I programmi sono stati esportati correttamente sul PC!", "¡Los programas se exportaron correctamente al PC!", "Os programas foram exportados para o PC com sucesso!", "程序已成功导出到电脑！"),
# program-set library
"existing programs;": ("vorhandene Programme;", "programmes existants;", "programmi esistenti;", "programas existentes;", "programas existentes;", "现有程序;"),
"Load programs": ("Programme laden", "Charger des programmes", "Carica programmi", "Cargar programas", "Carregar programas", "加载程序"),
"Save programs": ("Programme speichern", "Enregistrer les programmes", "Salva programmi", "Guardar programas", "Guardar programas", "保存程序"),
"Delete programs": ("Programme löschen", "Supprimer des programmes", "Elimina programmi", "Borrar programas", "Eliminar programas", "删除程序"),
"Show preinstalled programs": ("Vorinstallierte Programme anzeigen", "Afficher les programmes préinstallés", "Mostra programmi preinstallati", "Mostrar programas preinstalados", "Mostrar programas pré-instalados", "显示预装程序"),
"No program selected!": ("Kein Programm ausgewählt!", "Aucun programme sélectionné !", "Nessun programma selezionato!", "¡No se ha seleccionado ningún programa!", "Nenhum programa selecionado!", "未选择程序！"),
"_ not allowed as first character of name": ("_ ist als erstes Zeichen des Namens nicht erlaubt", "_ n'est pas autorisé comme premier caractère du nom", "_ non è consentito come primo carattere del nome", "_ no está permitido como primer carácter del nombre", "_ não é permitido como primeiro carácter do nome", "名称的第一个字符不能是 _"),
"not allowed in filename!": ("im Dateinamen nicht erlaubt!", "non autorisés dans le nom de fichier !", "non consentiti nel nome del file!", "no permitidos en el nombre de archivo", "não permitidos no nome do ficheiro!", "不允许出现在文件名中！"),
"No valid name entered!": ("Kein gültiger Name eingegeben!", "Aucun nom valide saisi !", "Nessun nome valido inserito!", "¡No se ha introducido ningún nombre válido!", "Não foi introduzido nenhum nome válido!", "未输入有效名称！"),
"Overwrite existing program?": ("Vorhandenes Programm überschreiben?", "Écraser le programme existant ?", "Sovrascrivere il programma esistente?", "¿Sobrescribir el programa existente?", "Substituir o programa existente?", "覆盖现有程序？"),
"Could not access path!": ("Auf den Pfad konnte nicht zugegriffen werden!", "Impossible d'accéder au chemin !", "Impossibile accedere al percorso!", "¡No se pudo acceder a la ruta!", "Não foi possível aceder ao caminho!", "无法访问路径！"),
"file could not be deleted!": ("Datei konnte nicht gelöscht werden!", "le fichier n'a pas pu être supprimé !", "impossibile eliminare il file!", "¡no se pudo borrar el archivo!", "não foi possível eliminar o ficheiro!", "无法删除文件！"),
"could not delete folder!": ("Ordner konnte nicht gelöscht werden!", "impossible de supprimer le dossier !", "impossibile eliminare la cartella!", "¡no se pudo borrar la carpeta!", "não foi possível eliminar a pasta!", "无法删除文件夹！"),
"Can not delete %1 programs": ("%1-Programme können nicht gelöscht werden", "Impossible de supprimer les programmes %1", "Impossibile eliminare i programmi %1", "No se pueden borrar los programas %1", "Não é possível eliminar os programas %1", "无法删除 %1 程序"),
"Program name;": ("Programmname;", "Nom du programme;", "Nome del programma;", "Nombre del programa;", "Nome do programa;", "程序名称;"),
"Kelvane import: ": ("Kelvane-Import: ", "Import Kelvane : ", "Importazione Kelvane: ", "Importación Kelvane: ", "Importação Kelvane: ", "Kelvane 导入："),
# transfer safeguards and the Kelvane template
"The selected USB stick is no longer available. Nothing was changed on it.": ("Der gewählte USB-Stick ist nicht mehr verfügbar. Auf ihm wurde nichts geändert.", "La clé USB sélectionnée n'est plus disponible. Rien n'y a été modifié.", "La chiavetta USB selezionata non è più disponibile. Su di essa non è stato modificato nulla.", "La memoria USB seleccionada ya no está disponible. No se ha modificado nada en ella.", "A pen USB selecionada já não está disponível. Nada foi alterado nela.", "所选 U 盘已不可用。U 盘上的内容未作任何更改。"),
"This folder is used by the program itself. Please select another folder!": ("Dieser Ordner wird vom Programm selbst verwendet. Bitte einen anderen Ordner auswählen!", "Ce dossier est utilisé par le programme lui-même. Veuillez sélectionner un autre dossier !", "Questa cartella è usata dal programma stesso. Selezionare un'altra cartella!", "Esta carpeta la utiliza el propio programa. ¡Seleccione otra carpeta!", "Esta pasta é utilizada pelo próprio programa. Selecione outra pasta!", "此文件夹由程序自身使用。请选择其他文件夹！"),
"The programs could not be unpacked completely (is the disk full?). The loaded programs were kept.": ("Die Programme konnten nicht vollständig entpackt werden (ist der Datenträger voll?). Die geladenen Programme bleiben erhalten.", "Les programmes n'ont pas pu être extraits entièrement (le disque est-il plein ?). Les programmes chargés ont été conservés.", "Non è stato possibile estrarre completamente i programmi (il disco è pieno?). I programmi caricati sono stati conservati.", "No se pudieron extraer todos los programas (¿está lleno el disco?). Se han conservado los programas cargados.", "Não foi possível extrair todos os programas (o disco está cheio?). Os programas carregados foram mantidos.", "无法完整解压程序（磁盘是否已满？）。已保留已加载的程序。"),
"The archive is too large or holds too many files to be a program set. The loaded programs were kept.": ("Das Archiv ist für eine Programmliste zu groß oder enthält zu viele Dateien. Die geladenen Programme bleiben erhalten.", "L'archive est trop volumineuse ou contient trop de fichiers pour une liste de programmes. Les programmes chargés ont été conservés.", "L'archivio è troppo grande o contiene troppi file per un elenco di programmi. I programmi caricati sono stati conservati.", "El archivo de programas es demasiado grande o contiene demasiados archivos. Se han conservado los programas cargados.", "O arquivo é demasiado grande ou contém demasiados ficheiros para uma lista de programas. Os programas carregados foram mantidos.", "程序包过大或包含的文件过多，不是有效的程序列表。已保留已加载的程序。"),
"Files of the archive that are too large to be programs were skipped.": ("Dateien des Archivs, die für Programme zu groß sind, wurden übersprungen.", "Les fichiers de l'archive trop volumineux pour être des programmes ont été ignorés.", "I file dell'archivio troppo grandi per essere programmi sono stati ignorati.", "Se han omitido los archivos demasiado grandes para ser programas.", "Os ficheiros do arquivo demasiado grandes para serem programas foram ignorados.", "程序包中过大、不可能是程序的文件已被跳过。"),
"Another transfer is running. Please try again when it has finished.": ("Eine andere Übertragung läuft. Bitte nach deren Ende erneut versuchen.", "Un autre transfert est en cours. Veuillez réessayer lorsqu'il sera terminé.", "È in corso un altro trasferimento. Riprovare al termine.", "Hay otra transferencia en curso. Inténtelo de nuevo cuando haya terminado.", "Está em curso outra transferência. Tente novamente quando terminar.", "另一个传输正在进行。请在其完成后重试。"),
"The archive could not be read on this computer: the archive library is missing. The loaded programs were kept.": ("Das Archiv kann auf diesem Computer nicht gelesen werden: Die Archivbibliothek fehlt. Die geladenen Programme bleiben erhalten.", "L'archive ne peut pas être lue sur cet ordinateur : la bibliothèque d'archives est absente. Les programmes chargés ont été conservés.", "L'archivio non può essere letto su questo computer: manca la libreria degli archivi. I programmi caricati sono stati conservati.", "El archivo de programas no se puede leer en este ordenador: falta la biblioteca de archivado. Se han conservado los programas cargados.", "O arquivo não pode ser lido neste computador: falta a biblioteca de arquivos. Os programas carregados foram mantidos.", "无法在此计算机上读取程序包：缺少归档库。已保留已加载的程序。"),
"The template program ./data/empty.xml could not be read. The Kelvane file was not imported.": ("Das Vorlagenprogramm ./data/empty.xml konnte nicht gelesen werden. Die Kelvane-Datei wurde nicht importiert.", "Le programme modèle ./data/empty.xml n'a pas pu être lu. Le fichier Kelvane n'a pas été importé.", "Impossibile leggere il programma modello ./data/empty.xml. Il file Kelvane non è stato importato.", "No se pudo leer el programa plantilla ./data/empty.xml. El archivo Kelvane no se ha importado.", "Não foi possível ler o programa modelo ./data/empty.xml. O ficheiro Kelvane não foi importado.", "无法读取模板程序 ./data/empty.xml。未导入 Kelvane 文件。"),
}
_A = "<font size = 4 color = black > Am Beispielhof 47, 98765 Musterstadt </font>"
KNOWN[_A] = (_A,) * 6
KNOWN["<font size = 4 color = black > Germany </font>"] = tuple("<font size = 4 color = black > %s </font>" % c for c in
    ("Deutschland", "Allemagne", "Germania", "Alemania", "Alemanha", "德国"))


def lupdate(ts):
    subprocess.run(["lupdate", "-no-obsolete", os.path.join(ROOT, "src"),
                    os.path.join(ROOT, "data", "lang", "program_file_texts.h"), "-ts", ts],
                   check=True, cwd=ROOT, stdout=subprocess.DEVNULL)


def write_ts(ts, tree):
    with open(ts, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(tree.getroot(), encoding="unicode") + "\n")


def main():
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
            if translation.get("type") != "unfinished" and (translation.text or ""):
                continue
            if lang == "en":
                text = source
            elif source in KNOWN:
                text = KNOWN[source][COLUMN[lang]]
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
