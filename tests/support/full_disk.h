// A disk that fills up on demand. While a FullDisk lives, every database file that the game opens afterwards takes no
// more bytes, and SQLite answers as it does on a real full disk: "database or disk is full". Reading still works.
//
//     support::FullDisk disk;   // before the start
//     ...
//     disk.Fill();
//     Tap("LevelUp");           // refused, and nothing is kept
//     disk.Free();
#pragma once

#include <cerrno>

namespace support {

class FullDisk {
public:
    FullDisk();  // empty to begin with
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void Fill();
    // Only the players' saves take no more bytes: the device's own records, smaller and written before, still do.
    void FillSaves();
    // The fills that follow (and those in place) refuse for the player's quota rather than for the space: the system
    // answers EDQUOT, which the database itself reports as an I/O error.
    void RefuseOverTheQuota();
    // Every database takes no more bytes for the player's quota.
    void FillOverQuota();
    // Over the quota as the write-ahead journal grows: its writes are refused so, and the database file's are taken.
    void FillJournalOverQuota();
    // Over the quota as the system puts what was written on the disk: every write is taken, and its sync refused so.
    void FillSyncsOverQuota();
    // Full as soon as the next commit of any database is written: what the player does is kept, and the writes that
    // follow it are refused.
    void FillAfterTheNextCommit();
    // Full from the write given on, counted from now (1: the next): what the game was writing then is refused at that
    // write, whichever of a commit's it is.
    void FillAtTheWrite(int number);
    // Only the write given, counted so, is refused for want of space: room is made again at once, and the writes after
    // it are taken.
    void RefuseTheWrite(int number);
    // Whether a write has been refused since the disk was made or last freed.
    bool HasRefused() const;
    // Whether the disk takes no more bytes now.
    bool IsFull() const;
    void Free();
    // The players' saves opened afterwards can only be read, as those of a folder that the player may not write.
    void MakeSavesReadOnly();
    // Whether a write-ahead journal of the files opened afterwards has been written since it was put on the disk. With
    // one file open this says whether its journal is on the disk.
    bool IsJournalWaiting() const;
};

// The drafts of the plain files (the preferences, the reminders, the store's orders) meet a full disk while one lives:
// each write of one fails with "No space left on device", or the error given (EDQUOT: over the player's quota).
class FullDrafts {
public:
    explicit FullDrafts(int error = ENOSPC);
    ~FullDrafts();
    FullDrafts(const FullDrafts&) = delete;
    FullDrafts& operator=(const FullDrafts&) = delete;

    // Whether a write has failed so yet.
    bool Met() const;
};

}  // namespace support
