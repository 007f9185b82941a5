// Reading and writing program sets: folders of "pro_%03d.xml" files.
#include "app/t47progs.h"
#include "app/diagnostics.h"
#include "programs/programfile.h"
#include "programs/safefile.h"

#include <QFile>
#include <sys/stat.h>

bool T47progs::writeProgramSet(bool padTo300, QString targetDir)
{
    bool allWritten = true;
    const QDir target(targetDir);
    const int count = padTo300 ? MaxEditPrograms : editCount;
    if (!target.exists() || !QDir::setCurrent(target.absolutePath())) {
        diagnostic("Could not enter folder %s\n", qPrintable(targetDir));
        allWritten = false;
    } else if (padTo300 && editCount < MaxEditPrograms && !templateLoaded) {
        diagnostic("No template program: %s not written\n", qPrintable(targetDir));
        allWritten = false;
    } else {
        // Written under temporary names and renamed over the old files only
        // when complete and on disk: a full disk leaves the old files. One
        // flush to disk serves the whole set.
        std::vector<std::pair<QString, QByteArray>> files;
        files.reserve(static_cast<size_t>(count));
        for (int k = 1; k <= count; ++k) {
            const Program &program = k <= editCount ? editPrograms[k - 1] : templateProgram;
            files.emplace_back(target.absoluteFilePath(programFileName(k)), programFileBytes(program));
        }
        // The export folder holds work files only: they are packed into the
        // archive, which is what gets flushed to disk, and removed with the
        // folder. They need neither temporary names nor a flush.
        const bool workFiles = !exportDir.path().isEmpty()
                               && target.canonicalPath() == exportDir.canonicalPath();
        const std::vector<bool> written = workFiles
                                              ? writeWorkFiles(files)
                                              : writeFilesAtomically(target.absolutePath(), files);
        for (size_t i = 0; i < files.size(); ++i) {
            if (!written[i]) {
                diagnostic("Could not write %s\n", qPrintable(files[i].first));
                allWritten = false;
            }
        }
    }
    QDir::setCurrent(startDir.absolutePath());
    return allWritten;
}

namespace {

// What tells a folder's state apart: the folder at the name (device and
// inode) and the last change of its names (a file renamed, added or removed
// in it changes its modification and change times).
struct FolderState
{
    bool known = false;
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    timespec changed{};
    bool operator==(const FolderState &other) const
    {
        return known == other.known && device == other.device && inode == other.inode
               && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec
               && changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

FolderState folderState(const QDir &folder)
{
    FolderState state;
    struct stat st;
    if (::stat(QFile::encodeName(folder.absolutePath()).constData(), &st) == 0) {
        state.known = true;
        state.device = st.st_dev;
        state.inode = st.st_ino;
        state.modified = st.st_mtim;
        state.changed = st.st_ctim;
    }
    return state;
}

// A set that keeps changing while it is read is read this often at most.
const int MaxSetReads = 10;

} // namespace

void T47progs::readProgramSet(QString folder)
{
    const QDir source(folder);
    loadedCount = 0;
    // The set is the unbroken run of numbered files from pro_001.xml on. It
    // is read as one set: when the folder changed while it was read (another
    // instance saved over the set and its folder took the old one's place,
    // or files were replaced in it), it is read again, so that the list never
    // holds old and new programs mixed. A set that went away meanwhile reads
    // as an empty one.
    QStringList paths;
    std::vector<ProgramFileResult> files;
    for (int attempt = 1; attempt <= MaxSetReads; ++attempt) {
        const FolderState before = folderState(source);
        paths.clear();
        for (int n = 1; n <= ListSlots; ++n) {
            const QString path = source.absoluteFilePath(programFileName(n));
            if (!QFile::exists(path))
                break;
            paths << path;
        }
        files = readProgramFiles(paths);
        if (folderState(source) == before)
            break;
    }
    for (size_t i = 0; i < files.size(); ++i) {
        ProgramFileResult &file = files[i];
        if (!file.read) {
            diagnostic("Program file %s not read: %s\n", qPrintable(paths[int(i)]),
                       qPrintable(file.error));
            // The set ends here; a silent cut would look like a complete set.
            showMessage(tr("The program file %1 could not be read. Only the programs before it "
                           "were loaded.")
                            .arg(QDir::toNativeSeparators(paths[int(i)])),
                        ErrorMessage);
            break;
        }
        loadedPrograms[i].swap(file.program);
        loadedCount = int(i) + 1;
    }
}
