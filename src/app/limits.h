// The fixed limits of the program and of the furnace, and the name of the
// transfer archive: one place for the numbers that the code, the range hints
// of the windows and the tests share. Plain C++, no Qt needed.
#ifndef T47_LIMITS_H
#define T47_LIMITS_H

// ---- Program lists

// Programs in the editing list, and so in a saved set and in an archive
// ("pro_001.xml" to "pro_300.xml"); the counter under the editing table reads
// "<count>/300".
constexpr int MaxEditPrograms = 300;
// Slots of each of the three program lists (loaded, editing, scratch): the
// programs a loaded set or a Kelvane import may bring.
constexpr int ListSlots = 305;

// ---- Transfers

// Removable drives that a drive window lists.
constexpr int MaxDrives = 100;
// The transfer archive, in the folder "programs" of a USB stick (where the
// furnace reads it), in a folder chosen on the PC and in the work folders.
constexpr char ArchiveFileName[] = "programs.qpk";

// ---- Temperatures of the phases, in degrees

// Lowest pre-drying, vacuum and cooling temperature, and where the first
// heating starts when no pre-drying runs before it.
constexpr int LowestPhaseTemp = 60;
// Highest pre-drying temperature.
constexpr int PreDryTempMax = 800;
// Highest temperature of the furnace: the second heating's burn temperature,
// and the vacuum and cooling temperature boxes as they are built.
constexpr int FurnaceTempMax = 1200;
// Step between phases: a heating burns at least this much above its start,
// the first heating this much below the second, the pre-drying and the
// cooling this much below the phase after or before them.
constexpr int PhaseTempStep = 20;

// ---- Heating rates, in degrees per minute

// The range of a heating window's gradient box.
constexpr int GradientMin = 1;
constexpr int GradientMax = 120;
// The rate the phase rules hold a heating to when its stored values imply
// none within that range, and the stored rates at start-up.
constexpr int DefaultGradient = 60;

// ---- Times, in seconds

// 40:00: pre-drying total and stage times, hold times and the cooling time.
constexpr int StageTimeMax = 2400;
// 2:00:00: heating times.
constexpr int HeatingTimeMax = 7200;
// 2:40:00: the longest vacuum, which runs at most through the longest heating
// and its hold.
constexpr int VacuumTimeMax = HeatingTimeMax + StageTimeMax;
// 57:30: the heating and vacuum time edits show "h:mm:ss" above it and
// "mm:ss" up to it.
constexpr int LongFormatAbove = 3450;

// ---- Lift

// Highest lift position, in percent (the lowest is 0).
constexpr int LiftMax = 100;

// ---- Texts of a program

// Bytes of one value that enters a program when a program file (or the
// template) is read or a Kelvane file is converted, cut at a character
// boundary: far more than any real value (the name and material boxes take
// 20 and 9 characters), and little enough that a program the writer writes
// stays within the bounds of a program file read (see below).
constexpr int MaxTextValueBytes = 256;
// Localized names kept of a program file read: seven are used, by position.
// The writer's largest file of a program read so (every value at the limit,
// each byte written as "&quot;", a Language on each name) has 100 attributes
// on 40 elements and about 155 kB, within the program-file bounds below and
// in programfile.h.
constexpr int MaxLocalizedNames = 32;

// ---- Files read as XML, counted before they are parsed

// Program files (also the template): a real one has 15 elements and some 55
// attributes, at most 8 of them on one element. A file over these counts is
// refused as unreadable, as one over its size is.
constexpr int MaxProgramFileElements = 512;
constexpr int MaxProgramFileAttributes = 512;
// Kelvane files: a full collection of 305 programs of some twenty data items
// has about 6,500 elements and 13,000 attributes, at most 2 on one element.
constexpr int MaxKelvaneFileElements = 65536;
constexpr int MaxKelvaneFileAttributes = 131072;
// Attributes of one element, in either kind of file.
constexpr int MaxAttributesPerElement = 64;

#endif // T47_LIMITS_H
