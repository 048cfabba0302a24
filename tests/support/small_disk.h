// A real disk of a few kilobytes, held in memory, that a test fills up: the system itself refuses what it has no room
// for, as a phone's full storage does. Making one needs the right to mount it; a test where it cannot be made skips.
//
//     support::SmallDisk disk;
//     if (!disk.IsMade()) GTEST_SKIP() << support::SmallDisk::kNotMade;
//     disk.Fill();
#pragma once

#include <filesystem>

namespace support {

class SmallDisk {
public:
    static constexpr const char* kNotMade = "no small disk can be mounted here";

    // `files`, where given, is the most files it holds (its folders among them).
    explicit SmallDisk(int kilobytes = 256, int files = 0);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMade() const { return _mounted; }
    const std::filesystem::path& Path() const { return _path; }
    // Until the system says that no space is left.
    void Fill();
    // With files, empty ones, until it holds no more.
    void FillWithFiles();

private:
    std::filesystem::path _path;
    bool _mounted = false;
};

}  // namespace support
