#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <map>
#include <semaphore>
#include <thread>

#include "base/files.h"
#include "platform/disk_flush.h"
#include "play/cut_short_write.h"
#include "store/schema/migration.h"
#include "store/schema/schema_bootstrap.h"
#include "store/sql/sql_connection.h"
#include "store/user/save_copies.h"
#include "store_test.h"
#include "support/full_files.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace SnapshotStore;

constexpr char kSave[] = "guest_save.db";
constexpr std::size_t kHeaderBytes = 100;

// Holds the first copy that reaches a stage there, on the copies' thread, until it is let go.
class HeldCopy {
public:
    explicit HeldCopy(SaveCopies::CopyStage at) {
        SaveCopies::OnCopyStage([this, at](SaveCopies::CopyStage stage) {
            if (stage != at || std::exchange(_held, true)) return;
            _reached.release();
            _letGo.acquire();
        });
    }
    ~HeldCopy() { SaveCopies::OnCopyStage({}); }

    [[nodiscard]] bool Reached() { return _reached.try_acquire_for(std::chrono::seconds(30)); }
    void LetGo() {
        _wasLetGo = true;
        _letGo.release();
    }
    // For a main thread that waits for the copy meanwhile: it is let go a little later.
    std::jthread LetGoSoon() {
        return std::jthread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            LetGo();
        });
    }
    bool WasLetGo() const { return _wasLetGo; }

private:
    std::binary_semaphore _reached{0};
    std::binary_semaphore _letGo{0};
    bool _held = false;  // on the copies' thread
    std::atomic<bool> _wasLetGo = false;
};

// What a garden that begins anew holds: its starter pack, never the flower of the one lost.
constexpr int kNewGardensFlower = 50;

class SaveCopiesTest : public StoreTest {
protected:
    ~SaveCopiesTest() override { SaveCopies::SetReadFault(nullptr); }

    static fs::path File() { return SchemaBootstrap::UserDbPath(kSave); }
    static fs::path CopyFile() { return SaveCopies::CopyPath(kSave); }
    static int Flower() { return Property().Flower; }
    static void SetFlower(int flower) {
        MutateProperty(WriteKind::PlayersAction, [&](auto& row) { row.Flower = flower; });
    }

    // Closed, with its journal folded into the file by the thread that closes it, which a wipe waits for.
    static void CloseForGood() {
        Close();
        WipeUser("nothing.db");
    }

    // Asks for the open save's copy and waits for the copies' thread to make it.
    static void Copy() {
        ASSERT_TRUE(KeepGoodCopy());
        ASSERT_TRUE(SaveCopies::FinishCopies());
    }

    // A save that was played, copied with 777 flowers, and played on after its copy.
    void PlayAndCopy() {
        OpenForUser(kSave);
        SetFlower(777);
        Copy();
        copiedAt = now;
        now += 60'000;
        SetFlower(800);
        CloseForGood();
    }

    std::int64_t copiedAt = 0;
};

SqlValue InCopy(const std::string& dbName, const std::string& query) {
    SqlConnection copy(SaveCopies::CopyPath(dbName));
    return copy.Scalar(query);
}

int CopiedFlower(const std::string& dbName = kSave) {
    return InCopy(dbName, "SELECT flower FROM user_property_local;").AsInt();
}

bool CopyIsWhole(const std::string& dbName = kSave) {
    return InCopy(dbName, "PRAGMA integrity_check;").AsText() == "ok";
}

bool AnyDraft(const std::string& dbName = kSave) {
    const std::string draft = SaveCopies::CopyPath(dbName).string() + ".new";
    return fs::exists(draft) || fs::exists(draft + "-journal");
}

// About a megabyte more of the save, so that its copy takes several steps.
void Grow() {
    static int grown = 0;
    RunInTransaction(WriteKind::PlayersAction, [] {
        for (int track = 0; track < 1000; ++track) {
            RecordTutorialTrack(WriteKind::PlayersAction, fmt::format("TRACK_{}_{}", grown, track),
                                std::string(900, 'x'));
        }
    });
    ++grown;
}

// A save played to 777 flowers, long enough for its copy to take several steps.
void PlayALongSave() {
    OpenForUser(kSave);
    Grow();
    MutateProperty(WriteKind::PlayersAction, [](auto& row) { row.Flower = 777; });
}

constexpr std::size_t kPageBytes = 4096;

// Where the table of tutorials' tracks lies in the save: a table that no opening reads.
std::size_t MinorTableOffset() {
    SqlConnection save(SchemaBootstrap::UserDbPath(kSave));
    const std::int64_t page =
        save.Scalar("SELECT rootpage FROM sqlite_master WHERE name = 'user_tutorial_completed_track';").AsInt();
    return static_cast<std::size_t>(page - 1) * kPageBytes;
}

// Only the table of tutorials' tracks is damaged: the save's check finds it.
void DamageAMinorTable(std::string& bytes) {
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(MinorTableOffset()), kPageBytes, '\x7f');
    // The save opens and plays as it is: only its check tells.
    base::ReplaceFile(SchemaBootstrap::UserDbPath(kSave), bytes);
    EXPECT_FALSE(SchemaBootstrap::IsWhole(*SchemaBootstrap::OpenUserDb(kSave)));
}

std::map<std::string, std::string> FolderBytes() {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(SchemaBootstrap::UsersDirPath())) {
        files[entry.path().filename().string()] = base::ReadFile(entry.path()).value();
    }
    return files;
}

// As a newer version leaves a save or its copy: a step this build does not know, and a table of its own renamed.
void LayOutAnew(const fs::path& database) {
    SqlConnection newer(database);
    newer.Execute("INSERT INTO schema_migrations (version, applied_at, description) VALUES (?, 0, 'a later step');",
                  {MigrationRegistry::PerUserMaxVersion() + 1});
    newer.ExecuteScript("ALTER TABLE user_property_local RENAME TO user_property;");
}

// What can stand at a copy's name and holds no garden: the device's own database, and a database with nothing in it.
void PutTheDevicesDatabase(const fs::path& at) {
    SchemaBootstrap::OpenAppMeta();
    base::ReplaceFile(at, base::ReadFile(SchemaBootstrap::AppMetaPath()).value());
}

void PutAnEmptyDatabase(const fs::path& at) {
    fs::remove(at);
    SqlConnection(at).ExecuteScript("CREATE TABLE blank (a); DROP TABLE blank;");
}

// Laid out as this version lays out a save, with not a row of a garden in it.
void PutALaidOutDatabase(const fs::path& at) {
    fs::remove(at);
    SqlConnection blank(at);
    SchemaMigrations::RunPerUser(blank, SchemaMigrations::Made::Now);
}

int CopyCannotBeRead(const fs::path& file) {
    return file.string().ends_with(".last-good") ? EACCES : 0;
}

void DamageTheSave() {
    base::ReplaceFile(SchemaBootstrap::UserDbPath(kSave), "damaged");
}

void LoseTheSave() {
    fs::remove(SchemaBootstrap::UserDbPath(kSave));
}

// A save that a newer version laid out, or the copy that a lost save needs when that version laid it out or it cannot
// be read, may be all there is of the garden: the opening stops before anything is moved, and says why.
TEST_F(SaveCopiesTest, ASaveOrTheCopyItNeedsThatThisVersionCannotUseStopsTheOpeningAndIsLeftAsItIs) {
    const struct {
        const char* what;
        void (*apply)();
        bool newer;  // else the copy cannot be read
    } cases[] = {
        {"a save laid out by a newer version", [] { LayOutAnew(File()); }, true},
        {"a lost save's copy laid out by a newer version",
         [] {
             LayOutAnew(CopyFile());
             LoseTheSave();
         },
         true},
        {"a damaged save's copy laid out by a newer version",
         [] {
             LayOutAnew(CopyFile());
             DamageTheSave();
         },
         true},
        {"a lost save's copy that cannot be read",
         [] {
             SaveCopies::SetReadFault(CopyCannotBeRead);
             LoseTheSave();
         },
         false},
        {"a damaged save's copy that cannot be read",
         [] {
             SaveCopies::SetReadFault(CopyCannotBeRead);
             DamageTheSave();
         },
         false},
    };
    for (const auto& [what, apply, newer] : cases) {
        SCOPED_TRACE(what);
        PlayAndCopy();
        apply();
        const auto before = FolderBytes();
        try {
            OpenForUser(kSave, /*wasMade=*/true);
            ADD_FAILURE() << "opened";
        } catch (const MadeByNewerVersion& error) {
            EXPECT_TRUE(newer) << error.what();
        } catch (const SaveCopies::CopyUnreadable& error) {
            EXPECT_FALSE(newer) << error.what();
            EXPECT_EQ(error.copy, CopyFile());
            EXPECT_EQ(error.why, std::errc::permission_denied);
        }
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(FolderBytes(), before) << "nothing moved, made or written";
        EXPECT_FALSE(SaveCopies::TakeRecovery());
        SaveCopies::SetReadFault(nullptr);
        fs::remove_all(SchemaBootstrap::UsersDirPath());
    }
}

// A folder that refuses even a look at a name in it (here: a link that leads only to itself, where the copy was) ends
// the opening with the disk's trouble, which the sign-in tells the player, and not with an error that nothing catches.
TEST_F(SaveCopiesTest, AFolderThatRefusesALookAtTheCopyIsToldAsTheDisksTrouble) {
    PlayAndCopy();
    LoseTheSave();
    fs::remove(CopyFile());
    fs::create_symlink(CopyFile().filename(), CopyFile());
    try {
        OpenForUser(kSave, /*wasMade=*/false);
        ADD_FAILURE() << "opened";
    } catch (const StoreError& error) {
        EXPECT_TRUE(error.trouble) << error.what();
    }
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(fs::exists(fs::symlink_status(File())));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(CopyFile())));
}

// What holds no garden at the copy's name is no copy: it goes aside under a name of its own, as it is, and a new
// garden begins, told so, which is never taken for one brought back and has copies of its own.
TEST_F(SaveCopiesTest, ACopyThatHoldsNoGardenIsSetAsideAndANewGardenBegins) {
    const struct {
        const char* what;
        void (*put)(const fs::path&);
        void (*loss)();
    } cases[] = {
        {"the device's database at the copy, the save lost", PutTheDevicesDatabase, LoseTheSave},
        {"an empty database at the copy, the save damaged", PutAnEmptyDatabase, DamageTheSave},
        {"a copy laid out with no garden in it, the save lost", PutALaidOutDatabase, LoseTheSave},
    };
    for (const auto& [what, put, loss] : cases) {
        SCOPED_TRACE(what);
        PlayAndCopy();
        put(CopyFile());
        const std::string stood = base::ReadFile(CopyFile()).value();
        loss();

        OpenForUser(kSave, /*wasMade=*/true);
        EXPECT_EQ(Property().Flower, kNewGardensFlower) << "a new garden";
        const std::optional<SaveCopies::Recovery> recovery = SaveCopies::TakeRecovery();
        ASSERT_TRUE(recovery);
        EXPECT_FALSE(recovery->copyTakenAt);
        EXPECT_EQ(recovery->copySetAsideAs.filename(), std::string(kSave) + ".last-good.set-aside-1");
        EXPECT_EQ(base::ReadFile(recovery->copySetAsideAs), stood);
        EXPECT_TRUE(SaveCopies::AwaitsBackEndCopy(kSave));
        EXPECT_FALSE(SaveCopies::AwaitedCopyTakenAt(kSave)) << "any copy of the back end's is newer than a new garden";
        ASSERT_TRUE(KeepGoodCopy());
        EXPECT_TRUE(SaveCopies::FinishCopies()) << "the new garden's own copy";
        CloseForGood();
        fs::remove_all(SchemaBootstrap::UsersDirPath());
    }
}

// A copy that cannot be read may be a garden's last, and is never written over; one that is no copy of this version's
// goes aside first, as it is.
TEST_F(SaveCopiesTest, ACopyIsNeverMadeOverOneThatCannotBeReadOrThatIsNoCopy) {
    OpenForUser(kSave);
    SetFlower(777);
    Copy();
    const std::string kept = base::ReadFile(CopyFile()).value();
    SaveCopies::SetReadFault(CopyCannotBeRead);
    SetFlower(800);
    ASSERT_TRUE(KeepGoodCopy());
    EXPECT_FALSE(SaveCopies::FinishCopies());
    EXPECT_EQ(base::ReadFile(CopyFile()), kept);
    SaveCopies::SetReadFault(nullptr);

    const struct {
        const char* what;
        void (*put)(const fs::path&);
    } cases[] = {
        {"the device's database", PutTheDevicesDatabase},
        {"a copy laid out by a newer version", LayOutAnew},
    };
    int setAside = 0;
    for (const auto& [what, put] : cases) {
        SCOPED_TRACE(what);
        put(CopyFile());
        const std::string stood = base::ReadFile(CopyFile()).value();
        Copy();
        EXPECT_EQ(base::ReadFile(CopyFile().string() + fmt::format(".set-aside-{}", ++setAside)), stood);
        EXPECT_EQ(SqlConnection(CopyFile()).Scalar("SELECT flower FROM user_property_local;").AsInt(), 800);
    }
}

TEST_F(SaveCopiesTest, ADamagedOrLostSaveComesBackFromItsLastGoodCopyAndIsSetAside) {
    const struct {
        const char* damage;
        void (*apply)(std::string&);
    } cases[] = {
        {"cut to half", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"emptied", [](std::string& bytes) { bytes.clear(); }},
        {"its header zeroed", [](std::string& bytes) { std::fill_n(bytes.begin(), kHeaderBytes, '\0'); }},
        {"random bytes",
         [](std::string& bytes) {
             for (std::size_t at = 0; at < bytes.size(); ++at) bytes[at] = static_cast<char>(at * 7919 % 251);
         }},
        {"a minor table's page damaged", DamageAMinorTable},
        {"an empty database in its place",
         [](std::string& bytes) {
             const fs::path blank = File().string() + ".blank";
             PutAnEmptyDatabase(blank);
             bytes = base::ReadFile(blank).value();
             fs::remove(blank);
         }},
        {"deleted", nullptr},
    };
    int setAside = 0;
    for (const auto& [damage, apply] : cases) {
        SCOPED_TRACE(damage);
        PlayAndCopy();
        std::string bytes = base::ReadFile(File()).value();
        if (apply) {
            apply(bytes);
            base::ReplaceFile(File(), bytes);
        } else {
            fs::remove(File());
        }

        OpenForUser(kSave);
        EXPECT_EQ(Flower(), 777);
        const std::optional<SaveCopies::Recovery> recovery = SaveCopies::TakeRecovery();
        ASSERT_TRUE(recovery);
        EXPECT_EQ(recovery->copyTakenAt, copiedAt);
        EXPECT_FALSE(recovery->copyUndated);
        EXPECT_EQ(SaveCopies::AwaitedCopyTakenAt(kSave), copiedAt) << "weighed against the back end's copy first";
        if (apply) {
            EXPECT_EQ(recovery->setAsideAs.filename(), fmt::format("{}.damaged-{}", kSave, ++setAside));
            EXPECT_EQ(base::ReadFile(recovery->setAsideAs), bytes);
        } else {
            EXPECT_TRUE(recovery->setAsideAs.empty());
        }
        EXPECT_FALSE(SaveCopies::TakeRecovery()) << "told once";
        WipeUser(kSave);
    }
}

// A damaged save that went aside before its copy could take its place is told of as damaged at the next opening, and
// not as missing: the disk refused the copy's bytes (as a launch ended there leaves it), at the first save damaged
// and at one damaged again after an earlier damage was told.
TEST_F(SaveCopiesTest, ADamagedSaveWhoseCopyTheDiskRefusedIsToldAsDamagedWhenItComesBack) {
    for (int damage = 1; damage <= 2; ++damage) {
        SCOPED_TRACE(damage);
        PlayAndCopy();
        DamageTheSave();
        try {
            const support::FullFiles full(4096);  // the notice is written, and the copy's bytes are not
            OpenForUser(kSave);
            ADD_FAILURE() << "brought back on a full disk";
        } catch (const StoreError& error) {
            EXPECT_EQ(error.trouble, DiskTrouble::Full) << error.what();
        }
        ASSERT_FALSE(IsOpen());
        ASSERT_FALSE(fs::exists(File())) << "gone aside before the copy was refused";

        OpenForUser(kSave);
        EXPECT_EQ(Flower(), 777);
        const std::optional<SaveCopies::Recovery> recovery = SaveCopies::TakeNoticeDue(kSave);
        ASSERT_TRUE(recovery);
        EXPECT_EQ(recovery->setAsideAs.filename(), fmt::format("{}.damaged-{}", kSave, damage))
            << "told as damaged, and not as missing";
        EXPECT_EQ(base::ReadFile(recovery->setAsideAs), "damaged");
        SaveCopies::NoticeRead(kSave);
        CloseForGood();
    }
}

// A save damaged quietly while it is played (a table that the game does not read goes bad on the disk) is never copied
// over its last good copy: when its damage is found at the next opening, its copy still brings the garden back.
TEST_F(SaveCopiesTest, ASaveDamagedWhileItIsPlayedLeavesItsLastGoodCopyAsItWas) {
    PlayAndCopy();
    OpenForUser(kSave);
    ASSERT_EQ(Flower(), 800);
    {
        std::fstream disk(File(), std::ios::in | std::ios::out | std::ios::binary);
        disk.seekp(static_cast<std::streamoff>(MinorTableOffset()));
        disk.write(std::string(kPageBytes, '\x7f').data(), kPageBytes);
    }
    ASSERT_TRUE(KeepGoodCopy());
    EXPECT_FALSE(SaveCopies::FinishCopies());
    CloseForGood();

    OpenForUser(kSave);
    const std::optional<SaveCopies::Recovery> recovery = SaveCopies::TakeRecovery();
    ASSERT_TRUE(recovery) << "the damaged save is found at its opening";
    EXPECT_EQ(recovery->copyTakenAt, copiedAt);
    EXPECT_EQ(ReadSingleton<UserPropertyLocal>().value_or(UserPropertyLocal()).Flower, 777);
}

// The journal of a save that is lost (a kill as it was written, then the save itself gone) goes aside: it is never read
// into the last good copy that comes back in the save's place.
TEST_F(SaveCopiesTest, AJournalLeftWithoutItsSaveGoesAsideAndTheCopyComesBackAsItWas) {
    const struct {
        const char* ending;
        void (*leave)();
    } journals[] = {
        {"-wal",
         [] {
             OpenForUser(kSave);
             SetFlower(900);
             ASSERT_TRUE(fs::exists(File().string() + "-wal"));
             // Taken before the close folds it in.
             fs::copy_file(File().string() + "-wal", File().string() + ".kept-wal");
             CloseForGood();
             fs::rename(File().string() + ".kept-wal", File().string() + "-wal");
         }},
        {"-journal", [] { play::CutAWriteShort(File(), play::CutShort::HotJournal); }},
    };
    for (const auto& [ending, leave] : journals) {
        SCOPED_TRACE(ending);
        PlayAndCopy();
        leave();
        const std::string journal = base::ReadFile(File().string() + ending).value();
        ASSERT_FALSE(journal.empty());
        fs::remove(File());

        OpenForUser(kSave, /*wasMade=*/true);
        EXPECT_EQ(ReadSingleton<UserPropertyLocal>().value_or(UserPropertyLocal()).Flower, 777);
        const std::optional<SaveCopies::Recovery> recovery = SaveCopies::TakeRecovery();
        ASSERT_TRUE(recovery);
        EXPECT_EQ(recovery->copyTakenAt, copiedAt);
        EXPECT_TRUE(base::ReadFile(recovery->setAsideAs.string() + ending) == journal) << "kept aside as it was";
        WipeUser(kSave);
    }
}

// A kill in the middle of a write leaves its journal beside the database, and some of the write in the file. The next
// opening puts back what the write had begun before anything looks at it, and the garden is as its last commit left
// it: a save, its copy, a save just brought back from its copy (written first in the copy's own journal's mode) and a
// copy that the next one is made over are never taken for a folder that cannot be written, nor for damaged ones.
TEST_F(SaveCopiesTest, AWriteThatAKillCutShortIsPutBackBeforeTheSaveOrItsCopyIsLookedAt) {
    const struct {
        const char* journal;
        void (*cut)();
        int flower;
        bool broughtBack;
    } cases[] = {
        {"hot, at the save", [] { play::CutAWriteShort(File(), play::CutShort::HotJournal); }, 800, false},
        {"hot, at the copy of a lost save",
         [] {
             play::CutAWriteShort(CopyFile(), play::CutShort::HotJournal);
             LoseTheSave();
         },
         777, true},
        {"hot, at a save just brought back from its copy",
         [] {
             base::ReplaceFile(File(), base::ReadFile(CopyFile()).value());
             play::CutAWriteShort(File(), play::CutShort::HotJournal);
         },
         777, false},
        {"hot, at the copy of a whole save", [] { play::CutAWriteShort(CopyFile(), play::CutShort::HotJournal); }, 800,
         false},
        {"write-ahead, at the save",
         [] { play::CutAWriteShort(File(), play::CutShort::Wal, "UPDATE user_property_local SET flower = 900;"); }, 900,
         false},
    };
    std::vector<DiskTrouble> troubles;
    base::OnWriteRefused().Subscribe(base::Owner::WholeRun(),
                                     [&](const base::WriteRefusal& refused) { troubles.push_back(refused.trouble); });
    for (const auto& [journal, cut, flower, broughtBack] : cases) {
        SCOPED_TRACE(journal);
        PlayAndCopy();
        cut();

        OpenForUser(kSave);
        EXPECT_EQ(Flower(), flower);
        EXPECT_TRUE(SchemaBootstrap::IsWhole(RequireOpen()));
        const std::optional<SaveCopies::Recovery> recovery = SaveCopies::TakeRecovery();
        EXPECT_EQ(recovery.has_value(), broughtBack);
        if (recovery) EXPECT_TRUE(recovery->setAsideAs.empty());
        Copy();
        EXPECT_TRUE(CopyIsWhole());
        EXPECT_EQ(CopiedFlower(), flower);
        CloseForGood();
        EXPECT_THAT(FolderBytes(), testing::Each(testing::Key(testing::Not(testing::HasSubstr("journal")))));
        WipeUser(kSave);
    }
    EXPECT_THAT(troubles, testing::IsEmpty());
}

// A garden larger than any one read of a file comes back from its copy whole: the copy is written in its place a step
// at a time.
TEST_F(SaveCopiesTest, ACopyLargerThanAnyOneReadComesBackWhole) {
    OpenForUser(kSave);
    RequireOpen().ExecuteScript(fmt::format("CREATE TABLE ballast (b BLOB); INSERT INTO ballast VALUES (zeroblob({}));",
                                            base::kContentFileLimit + 1));
    SetFlower(777);
    Copy();
    CloseForGood();
    ASSERT_GT(fs::file_size(CopyFile()), base::kContentFileLimit);
    LoseTheSave();

    OpenForUser(kSave);
    EXPECT_EQ(Flower(), 777);
    EXPECT_TRUE(SaveCopies::TakeRecovery());
    EXPECT_EQ(RequireOpen().Scalar("SELECT length(b) FROM ballast;").AsInt64(),
              static_cast<std::int64_t>(base::kContentFileLimit + 1));
    EXPECT_TRUE(SchemaBootstrap::IsWhole(RequireOpen()));
}

TEST_F(SaveCopiesTest, WithNoGoodCopyANewGardenBeginsAndTheDamagedSaveIsKept) {
    PlayAndCopy();
    fs::remove(SaveCopies::CopyPath(kSave));
    base::ReplaceFile(File(), "");
    OpenForUser(kSave);
    EXPECT_EQ(Property().Flower, kNewGardensFlower) << "a new garden";
    const std::optional<SaveCopies::Recovery> recovery = SaveCopies::TakeRecovery();
    ASSERT_TRUE(recovery);
    EXPECT_FALSE(recovery->copyTakenAt);
    EXPECT_EQ(base::ReadFile(recovery->setAsideAs), "");
    CloseForGood();

    // A copy that is damaged too is as good as none.
    base::ReplaceFile(SaveCopies::CopyPath(kSave), "not a database");
    base::ReplaceFile(File(), "not a database either");
    OpenForUser(kSave);
    EXPECT_FALSE(SaveCopies::TakeRecovery().value().copyTakenAt);

    // A missing save with no copy is lost when the device's records say that it was made, and new when not.
    WipeUser(kSave);
    OpenForUser(kSave, /*wasMade=*/true);
    const std::optional<SaveCopies::Recovery> lost = SaveCopies::TakeRecovery();
    ASSERT_TRUE(lost);
    EXPECT_FALSE(lost->copyTakenAt);
    EXPECT_TRUE(lost->setAsideAs.empty());
    WipeUser(kSave);
    OpenForUser(kSave);
    EXPECT_FALSE(SaveCopies::TakeRecovery());
    EXPECT_FALSE(SaveCopies::AwaitsBackEndCopy(kSave)) << "a save made new has lost nothing";
}

// A copy taken while the clock was a year ahead is dated in what is still the future once the clock is put right: it
// comes back as of now, and its date weighs nothing against the back end's copy.
TEST_F(SaveCopiesTest, ACopyDatedAheadOfTheClockComesBackDatedNowAndUndated) {
    constexpr std::int64_t kYear = 365LL * 24 * 3600 * 1000;
    now += kYear;
    PlayAndCopy();
    now -= kYear;
    fs::remove(File());

    OpenForUser(kSave);
    EXPECT_EQ(Flower(), 777);
    const std::optional<SaveCopies::Recovery> recovery = SaveCopies::TakeRecovery();
    ASSERT_TRUE(recovery);
    EXPECT_EQ(recovery->copyTakenAt, now);
    EXPECT_TRUE(recovery->copyUndated);
    EXPECT_FALSE(SaveCopies::AwaitedCopyTakenAt(kSave));
    EXPECT_TRUE(SaveCopies::AwaitedCopyIsUndated(kSave));
}

// A new garden after a loss waits for the back end's copy, even when it is lost again and comes back from its own
// copy; the mark moves and goes with its save.
TEST_F(SaveCopiesTest, ANewGardenAfterALossWaitsForTheBackEndsCopyWhereverItsSaveGoes) {
    PlayAndCopy();
    fs::remove(SaveCopies::CopyPath(kSave));
    fs::remove(File());
    OpenForUser(kSave, /*wasMade=*/true);
    EXPECT_TRUE(SaveCopies::AwaitsBackEndCopy(kSave));
    SetFlower(50);  // the new garden's first rows, as its sign-in gives them before its first copy
    Copy();
    CloseForGood();
    fs::remove(File());
    OpenForUser(kSave, /*wasMade=*/true);
    EXPECT_TRUE(SaveCopies::TakeRecovery().value().copyTakenAt);
    EXPECT_TRUE(SaveCopies::AwaitsBackEndCopy(kSave));

    ASSERT_TRUE(RenameUser(kSave, "google_save.db"));
    EXPECT_FALSE(SaveCopies::AwaitsBackEndCopy(kSave));
    EXPECT_TRUE(SaveCopies::AwaitsBackEndCopy("google_save.db"));
    SaveCopies::BackEndCopySeen("google_save.db");
    EXPECT_FALSE(SaveCopies::AwaitsBackEndCopy("google_save.db"));
    fs::remove(File());
    OpenForUser(kSave, /*wasMade=*/true);
    WipeUser(kSave);
    EXPECT_FALSE(fs::exists(SaveCopies::NewGardenMarkPath(kSave)));
    WipeUser("google_save.db");
}

// The notice of what came back is beside the save from the opening that brought the garden back, due until it is read:
// told the same by every opening meanwhile, which no memory of the first outlives; it moves and goes with its save, and
// one that cannot be read is dropped rather than told wrong.
TEST_F(SaveCopiesTest, TheNoticeOfAGardenThatCameBackIsDueUntilReadWhereverItsSaveGoes) {
    PlayAndCopy();
    base::ReplaceFile(File(), "no save");
    OpenForUser(kSave);
    CloseForGood();
    const std::string aside = std::string(kSave) + ".damaged-1";
    for (const char* opening : {"the opening that brought it back", "a later one"}) {
        SCOPED_TRACE(opening);
        const std::optional<SaveCopies::Recovery> due = SaveCopies::TakeNoticeDue(kSave);
        ASSERT_TRUE(due);
        EXPECT_EQ(due->copyTakenAt, copiedAt);
        EXPECT_EQ(due->setAsideAs, SchemaBootstrap::UsersDirPath() / aside);
        EXPECT_FALSE(SaveCopies::TakeRecovery()) << "taken with it";
    }
    ASSERT_TRUE(RenameUser(kSave, "google_save.db"));
    EXPECT_FALSE(SaveCopies::TakeNoticeDue(kSave));
    EXPECT_TRUE(SaveCopies::TakeNoticeDue("google_save.db"));
    SaveCopies::NoticeRead("google_save.db");
    EXPECT_FALSE(SaveCopies::TakeNoticeDue("google_save.db")) << "read, never told again";

    base::ReplaceFile(SaveCopies::NoticePath("google_save.db"), R"({"copyTakenAt": "when)");
    EXPECT_FALSE(SaveCopies::TakeNoticeDue("google_save.db"));
    EXPECT_FALSE(fs::exists(SaveCopies::NoticePath("google_save.db")));
    SaveCopies::Tell("google_save.db", {.copyTakenAt = copiedAt});
    WipeUser("google_save.db");
    EXPECT_FALSE(fs::exists(SaveCopies::NoticePath("google_save.db")));
}

// The copy is a file of its own, with no journal; it follows its save when the save is moved, and goes with it.
TEST_F(SaveCopiesTest, TheCopyStandsAloneAndFollowsItsSave) {
    PlayAndCopy();
    const fs::path copy = SaveCopies::CopyPath(kSave);
    {
        SqlConnection reader(copy);
        EXPECT_EQ(reader.Scalar("PRAGMA journal_mode;").AsText(), "delete");
        EXPECT_EQ(reader.Scalar("SELECT flower FROM user_property_local;").AsInt(), 777);
    }
    EXPECT_FALSE(fs::exists(copy.string() + "-wal"));
    EXPECT_FALSE(fs::exists(copy.string() + ".new"));

    ASSERT_TRUE(RenameUser(kSave, "google_save.db"));
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_TRUE(fs::exists(SaveCopies::CopyPath("google_save.db")));
    WipeUser("google_save.db");
    EXPECT_FALSE(fs::exists(SaveCopies::CopyPath("google_save.db")));
}

// Where the data folder is a link (a garden moved to another disk) its copy is made and brought back as anywhere. A
// link at the copy's name is no copy: it could bring in another account's garden. Nothing is written through it, and
// the next copy takes the link's place.
TEST_F(SaveCopiesTest, ALinkedDataFolderKeepsItsCopyAndALinkAtTheCopysNameIsNone) {
    const fs::path real = folder.Path() / "moved";
    fs::create_directories(real);
    fs::create_directory_symlink(real, folder.Path() / "linked");
    platform::Device().dataFolder = folder.Path() / "linked";
    PlayAndCopy();
    fs::remove(File());
    OpenForUser(kSave, /*wasMade=*/true);
    EXPECT_EQ(Flower(), 777);
    EXPECT_EQ(SaveCopies::TakeRecovery().value().copyTakenAt, copiedAt);
    SaveCopies::BackEndCopySeen(kSave);
    CloseForGood();

    const fs::path copy = SaveCopies::CopyPath(kSave), elsewhere = folder.Path() / "another account's.db";
    fs::rename(copy, elsewhere);
    const std::string theirs = base::ReadFile(elsewhere).value();
    fs::create_symlink(elsewhere, copy);
    fs::remove(File());
    OpenForUser(kSave, /*wasMade=*/true);
    EXPECT_EQ(Property().Flower, kNewGardensFlower) << "a new garden, not theirs";
    EXPECT_FALSE(SaveCopies::TakeRecovery().value().copyTakenAt);
    Copy();
    EXPECT_EQ(fs::symlink_status(copy).type(), fs::file_type::regular);
    EXPECT_EQ(base::ReadFile(elsewhere), theirs);
    EXPECT_TRUE(fs::exists(real / "users" / kSave));
    WipeUser(kSave);
}

// Each step that keeps the garden through a power cut is on the disk before the game goes on: a new last good copy's
// name, the notice of a damaged save before its name is set aside and the copy brought back in its place, a save moved
// to the account it was linked to.
TEST_F(SaveCopiesTest, ACopyASaveSetAsideOrBroughtBackAndAMovedSaveAreOnTheDiskBeforeTheGameGoesOn) {
    using Flushes = std::vector<fs::path>;
    struct Recording {
        Recording() { platform::RecordDiskFlushes(true); }
        ~Recording() { platform::RecordDiskFlushes(false); }
    } recording;
    const fs::path folder = SchemaBootstrap::UsersDirPath();
    OpenForUser(kSave);
    SetFlower(777);
    platform::TakeDiskFlushes();
    Copy();
    EXPECT_EQ(platform::TakeDiskFlushes(), Flushes{folder}) << "the copy's name";
    CloseForGood();

    std::string bytes = base::ReadFile(File()).value();
    bytes.resize(bytes.size() / 2);
    base::ReplaceFile(File(), bytes);
    platform::TakeDiskFlushes();
    OpenForUser(kSave);
    ASSERT_EQ(Flower(), 777);
    const std::string mark = SaveCopies::NewGardenMarkPath(kSave).string();
    const std::string notice = SaveCopies::NoticePath(kSave).string();
    EXPECT_EQ(platform::TakeDiskFlushes(),
              (Flushes{notice + ".new", folder, mark + ".new", folder, folder, File().string() + ".new", folder}))
        << "the notice that tells of the damaged save, the mark that it awaits the back end's copy, then the damaged "
           "save's name set aside, the copy's bytes and its name in the save's place";
    ASSERT_TRUE(SaveCopies::TakeRecovery());

    ASSERT_TRUE(RenameUser(kSave, "google_save.db"));
    EXPECT_EQ(platform::TakeDiskFlushes(), Flushes{folder}) << "the save's new name";
    WipeUser("google_save.db");
}

// The copy is checked and taken from one state of the save, read by a connection of its own while the game goes on
// writing: never a state that no check saw, and never a copy torn between two.
TEST_F(SaveCopiesTest, TheCopyHoldsTheStateThatPassedItsCheckWhateverIsWrittenMeanwhile) {
    for (const auto stage : {SaveCopies::CopyStage::Checked, SaveCopies::CopyStage::Stepped}) {
        SCOPED_TRACE(static_cast<int>(stage));
        PlayALongSave();
        {
            HeldCopy held(stage);
            ASSERT_TRUE(KeepGoodCopy());
            ASSERT_TRUE(held.Reached());
            SetFlower(800);
            Grow();  // the save is far longer than it was when its copy began
            held.LetGo();
            ASSERT_TRUE(SaveCopies::FinishCopies());
        }
        EXPECT_EQ(CopiedFlower(), 777);
        EXPECT_TRUE(CopyIsWhole());
        EXPECT_EQ(Flower(), 800);
        WipeUser(kSave);
    }
}

// One copy at a time: one asked for while a copy is made is made after it, of what the save holds then, and the
// latest of those asked for meanwhile stands for them all, dated when it was asked for. Another save's copy waits its
// turn too.
TEST_F(SaveCopiesTest, ACopyAskedForWhileOneIsMadeIsMadeAfterIt) {
    SchemaBootstrap::OpenUserDb("google_save.db");
    PlayALongSave();
    {
        HeldCopy held(SaveCopies::CopyStage::Stepped);
        ASSERT_TRUE(KeepGoodCopy());
        ASSERT_TRUE(held.Reached());
        now += 60'000;
        SetFlower(800);
        ASSERT_TRUE(KeepGoodCopy());
        SaveCopies::Keep("google_save.db");
        now += 60'000;
        SetFlower(900);
        ASSERT_TRUE(KeepGoodCopy());
        held.LetGo();
        SaveCopies::FinishCopies();
    }
    EXPECT_EQ(CopiedFlower(), 900);
    EXPECT_TRUE(CopyIsWhole());
    EXPECT_TRUE(CopyIsWhole("google_save.db"));
    EXPECT_FALSE(AnyDraft());

    const std::int64_t askedAt = now;
    now += 60'000;
    CloseForGood();
    DamageTheSave();
    OpenForUser(kSave, /*wasMade=*/true);
    const std::optional<SaveCopies::Recovery> recovery = SaveCopies::TakeRecovery();
    ASSERT_TRUE(recovery);
    EXPECT_EQ(recovery->copyTakenAt, askedAt) << "the garden is told as of the latest copy asked for";
}

// A copy still being made when its save is wiped, moved to another account or the game ends is never left behind: a
// wiped save's copy would bring its garden back, and one left under the old name would be no save's.
TEST_F(SaveCopiesTest, ACopyBeingMadeWhenItsSaveIsWipedOrMovedOrTheGameEndsIsNeverLeftBehind) {
    const struct {
        const char* when;
        SaveCopies::CopyStage heldAt;
        std::function<void()> then;
    } cases[] = {
        {"wiped", SaveCopies::CopyStage::Checked,
         [] {
             WipeUser(kSave);
             EXPECT_FALSE(fs::exists(SaveCopies::CopyPath(kSave)));
             OpenForUser(kSave, /*wasMade=*/false);
             EXPECT_FALSE(SaveCopies::TakeRecovery()) << "a wiped garden never comes back";
             EXPECT_EQ(Property().Flower, kNewGardensFlower);
             WipeUser(kSave);
         }},
        {"moved", SaveCopies::CopyStage::Drafted,
         [] {
             ASSERT_TRUE(RenameUser(kSave, "google_save.db"));
             SaveCopies::FinishCopies();
             EXPECT_FALSE(fs::exists(SaveCopies::CopyPath(kSave)));
             EXPECT_EQ(CopiedFlower("google_save.db"), 777);
             WipeUser("google_save.db");
         }},
        {"the game ends", SaveCopies::CopyStage::Drafted,
         [this] {
             const fs::path copy = SaveCopies::CopyPath(kSave);
             base::ResetGlobals();
             platform::Device().dataFolder = folder.Path();
             EXPECT_EQ(CopiedFlower(), 777);
             EXPECT_FALSE(fs::exists(copy.string() + ".new"));
             WipeUser(kSave);
         }},
    };
    for (const auto& [when, heldAt, then] : cases) {
        SCOPED_TRACE(when);
        OpenForUser(kSave);
        SetFlower(777);
        HeldCopy held(heldAt);
        ASSERT_TRUE(KeepGoodCopy());
        ASSERT_TRUE(held.Reached());
        const std::jthread letGo = held.LetGoSoon();
        then();
        EXPECT_FALSE(AnyDraft());
    }
}

// A kill while a copy was made leaves its draft, in any state, and perhaps its journal: the earlier copy is what
// comes back, and the next copy is made afresh.
TEST_F(SaveCopiesTest, ADraftLeftByAKillIsMadeAfreshAndTheEarlierCopyStays) {
    PlayAndCopy();
    const std::string draft = SaveCopies::CopyPath(kSave).string() + ".new";
    base::ReplaceFile(draft, "SQLite format 3, cut short by a kill");
    base::ReplaceFile(draft + "-journal", std::string(4096, '\x7f'));
    fs::remove(File());
    OpenForUser(kSave, /*wasMade=*/true);
    EXPECT_EQ(Flower(), 777);
    ASSERT_TRUE(SaveCopies::TakeRecovery());

    SetFlower(900);
    Copy();
    EXPECT_EQ(CopiedFlower(), 900);
    EXPECT_TRUE(CopyIsWhole());
    EXPECT_FALSE(AnyDraft());
}

// A copy that fails on its thread leaves the earlier one, says why in the log from the main thread, and the copies go
// on once the trouble has gone.
TEST_F(SaveCopiesTest, ACopyThatFailsLeavesTheEarlierOneAndIsToldOnTheMainThread) {
    PlayAndCopy();
    const fs::path draft = SaveCopies::CopyPath(kSave).string() + ".new";
    fs::create_directories(draft / "in the way");
    std::vector<std::string> warnings;
    const std::thread::id main = std::this_thread::get_id();
    base::OnLogLine().Subscribe(base::Owner::WholeRun(), [&](base::LogLevel level, std::string_view line) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        if (level == base::LogLevel::Warning) warnings.emplace_back(line);
    });
    OpenForUser(kSave);
    SetFlower(900);
    ASSERT_TRUE(KeepGoodCopy());
    EXPECT_FALSE(SaveCopies::FinishCopies());
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("could not be copied, and its last good copy stays")));
    EXPECT_EQ(CopiedFlower(), 777);

    fs::remove_all(draft);
    Copy();
    EXPECT_EQ(CopiedFlower(), 900);
}

// A copy whose thread cannot be started is no copy waited for: the next sign-in or move would wait for it for ever.
TEST_F(SaveCopiesTest, ACopyWhoseThreadCannotBeStartedLeavesNothingToWaitFor) {
    const auto askWithNoThreadToSpare = [] {
        alarm(10);  // a wait that never ends dies of it
        constexpr rlimit kNone{.rlim_cur = 0, .rlim_max = 0};
        // The limit holds for an ordinary user only.
        if (geteuid() == 0 && setresuid(65534, 65534, 65534) != 0) _exit(2);
        if (setrlimit(RLIMIT_NPROC, &kNone) != 0) _exit(2);
        SaveCopies::Keep(kSave);
        _exit(SaveCopies::FinishCopies() ? 3 : 0);
    };
    EXPECT_EXIT(askWithNoThreadToSpare(), testing::ExitedWithCode(0), "");
}

// The copies' thread as the game runs it, with nothing finishing each copy before the next thing happens.

// A wipe while its copy is being made, its pages copied or its draft whole, waits for that copy to stop and take its
// draft away: nothing of the wiped garden is left on the disk, and none of it comes back.
TEST_F(SaveCopiesTest, AWipeWhileItsCopyIsMadeWaitsForItAndLeavesNothingOfTheGarden) {
    for (const auto stage : {SaveCopies::CopyStage::Stepped, SaveCopies::CopyStage::Drafted}) {
        SCOPED_TRACE(static_cast<int>(stage));
        PlayALongSave();
        HeldCopy held(stage);
        ASSERT_TRUE(KeepGoodCopy());
        ASSERT_TRUE(held.Reached());
        const std::jthread letGo = held.LetGoSoon();
        WipeUser(kSave);
        EXPECT_TRUE(held.WasLetGo()) << "the wipe did not wait for its copy";
        EXPECT_FALSE(AnyDraft());
        SaveCopies::FinishCopies();
        EXPECT_FALSE(fs::exists(CopyFile()));
        EXPECT_FALSE(AnyDraft());
        OpenForUser(kSave, /*wasMade=*/false);
        EXPECT_FALSE(SaveCopies::TakeRecovery());
        EXPECT_EQ(Property().Flower, kNewGardensFlower);
        WipeUser(kSave);
    }
}

// A copy that fails once its draft is whole (here: something stands in the way of the copy's name) takes its draft
// away, and is told.
TEST_F(SaveCopiesTest, ACopyThatFailsAfterItsDraftIsWholeTakesItsDraftAway) {
    OpenForUser(kSave);
    SetFlower(777);
    const fs::path inTheWay = CopyFile() / "in the way";
    SaveCopies::OnCopyStage([&](SaveCopies::CopyStage stage) {
        if (stage == SaveCopies::CopyStage::Drafted) fs::create_directories(inTheWay);
    });
    ASSERT_TRUE(KeepGoodCopy());
    EXPECT_FALSE(SaveCopies::FinishCopies());
    SaveCopies::OnCopyStage({});
    EXPECT_FALSE(AnyDraft());

    fs::remove_all(CopyFile());
    Copy();
    EXPECT_EQ(CopiedFlower(), 777);
}

// The game ends right after a won level while an earlier copy is still being made: the win's copy, waiting, is made
// before the game is gone.
TEST_F(SaveCopiesTest, ACopyWaitingWhenTheGameEndsIsMade) {
    PlayALongSave();
    {
        HeldCopy held(SaveCopies::CopyStage::Stepped);
        ASSERT_TRUE(KeepGoodCopy());
        ASSERT_TRUE(held.Reached());
        SetFlower(900);
        ASSERT_TRUE(KeepGoodCopy());
        CloseForGood();
        const std::jthread letGo = held.LetGoSoon();
        base::ResetGlobals();
    }
    platform::Device().dataFolder = folder.Path();
    EXPECT_EQ(CopiedFlower(), 900);
    EXPECT_FALSE(AnyDraft());
}

}  // namespace
}  // namespace game
