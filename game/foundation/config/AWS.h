#pragma once
// Where the game's downloadable configuration lives: the storage settings asset "AWSSettings", read on
// first use, and the base address the per-version file is fetched from.
#include <memory>
#include <optional>
#include <string>

namespace Common {

class AWS {
public:
    // The storage settings asset.
    struct Settings {
        static constexpr const char* AssetType = "Settings";
        enum class Bucket { S3 = 0, Cloudfront = 1 };

        std::string s3Bucket;
        std::string cloudfrontBucket;
        Bucket editor = Bucket::Cloudfront;
        Bucket iOS_DevelopmentBuild = Bucket::Cloudfront;
        Bucket iOS_NonDevelopmentBuild = Bucket::Cloudfront;
        Bucket android_DevelopmentBuild = Bucket::Cloudfront;

        bool EditorS3() const { return editor == Bucket::S3; }
        bool iOSDevelopmentBuildS3() const { return iOS_DevelopmentBuild == Bucket::S3; }
        bool iOSNonDevelopmentBuildS3() const { return iOS_NonDevelopmentBuild == Bucket::S3; }
        bool AndroidDevelopmentBuildS3() const { return android_DevelopmentBuild == Bucket::S3; }

        template <class V> void Fields(V& v) {
            v("s3Bucket", s3Bucket);
            v("cloudfrontBucket", cloudfrontBucket);
            v("editor", editor);
            v("iOS_DevelopmentBuild", iOS_DevelopmentBuild);
            v("iOS_NonDevelopmentBuild", iOS_NonDevelopmentBuild);
            v("android_DevelopmentBuild", android_DevelopmentBuild);
        }
    };

    static constexpr const char* SettingsResource = "AWSSettings";

    // The settings asset, loaded on first use; null (logged once) when it can't be loaded.
    static std::shared_ptr<const Settings> settings();
    // The content-delivery base address; none without settings or when it is empty. The bucket
    // choices per build kind aren't consulted: every build reads through the content-delivery network.
    static std::optional<std::string> Bucket();
    // Forgets the loaded settings (tests switch the assets folder).
    static void Reset();

private:
    static inline std::shared_ptr<const Settings> loaded;
    static inline bool triedLoad = false;
};

} // namespace Common
