// Texts that reach the windows from the shipped program files (the materials
// of the preinstalled sets) rather than from the code: the windows pass them
// through the translation like every other text. This file is never
// compiled; scripts/update_translations.py hands it to lupdate beside src/,
// so that the translation sources keep these messages.
QT_TRANSLATE_NOOP("T47progs", "Metal")
QT_TRANSLATE_NOOP("T47progs", "Opaquer")
QT_TRANSLATE_NOOP("T47progs", "Shoulder")
QT_TRANSLATE_NOOP("T47progs", "Dentin")
QT_TRANSLATE_NOOP("T47progs", "Incisal")
QT_TRANSLATE_NOOP("T47progs", "Add-on")
QT_TRANSLATE_NOOP("T47progs", "Glaze")
QT_TRANSLATE_NOOP("T47progs", "Stain")
QT_TRANSLATE_NOOP("T47progs", "Bonder")
QT_TRANSLATE_NOOP("T47progs", "Gingiva")
QT_TRANSLATE_NOOP("T47progs", "Liner")
QT_TRANSLATE_NOOP("T47progs", "ZrVeneer")
QT_TRANSLATE_NOOP("T47progs", "LS2")
QT_TRANSLATE_NOOP("T47progs", "PressCer")
