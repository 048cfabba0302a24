// Content that may be downloaded after the install, in bundles that are grouped by labels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Work under way. It ends on a later frame, whether or not anybody keeps it.
struct BundleOperation {
    bool isDone = false;
    bool succeeded = false;
    float fraction = 0;
    std::string error;
    std::vector<std::string> catalogs;  // those that have updates
    std::int64_t bytes = 0;             // still to download
};

class BundlePort {
public:
    using Request = std::shared_ptr<const BundleOperation>;

    virtual ~BundlePort() = default;

    virtual Request Initialize() = 0;
    virtual Request CheckForCatalogUpdates() = 0;
    virtual Request UpdateCatalogs(const std::vector<std::string>& catalogs) = 0;
    virtual Request GetDownloadSize(const std::string& label) = 0;
    // Of a label, or of the one template, scene or clip of that name. The engine can then load it like any other.
    virtual Request Download(const std::string& key) = 0;
    virtual Request ClearCache(const std::string& key) = 0;
    virtual Request CleanCache() = 0;  // drops what no catalog refers to any more
};

// On the desktop every bundle is a folder of the installed content: nothing is ever to download or to clean.
class LocalBundles : public BundlePort {
public:
    Request Initialize() override { return EndNextFrame(); }
    Request CheckForCatalogUpdates() override { return EndNextFrame(); }
    Request UpdateCatalogs(const std::vector<std::string>&) override { return EndNextFrame(); }
    Request GetDownloadSize(const std::string&) override { return EndNextFrame(); }
    Request Download(const std::string& key) override;
    Request ClearCache(const std::string&) override { return EndNextFrame(); }
    Request CleanCache() override { return EndNextFrame(); }

protected:
    static Request EndNextFrame(BundleOperation outcome = {.succeeded = true, .fraction = 1});
};

}  // namespace platform
