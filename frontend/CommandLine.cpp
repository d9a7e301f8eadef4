/*
 * Turns the program's arguments into CommandLineOptions and writes the help text, both from one
 * option table. Parse splits each argument into name and value, finds the row and hands the value
 * to that row's store function, which checks it and writes one field. Parsing ends at the first
 * error, and options stored before it stay set in the result. Error texts carry no option name,
 * because Parse puts it in front.
 */
#include "frontend/CommandLine.h"

#include "platform/geolocation/LocalGeolocationService.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// One row of the table. valueName also decides the parsing: null makes Parse refuse a value,
// anything else makes it demand one.
struct Option {
    const char* name;
    const char* valueName; // null: a flag without a value
    const char* help;
    // Stores the value; returns an error text, empty when fine.
    std::function<std::string(CommandLineOptions&, const std::string&)> store;
};

// Reads the whole text as a decimal number and writes `out` only on success, so callers can test
// the returned text before using it.
std::string ParseCount(const std::string& text, long& out) {
    // Without this check an empty text would pass as 0: strtol converts nothing and `end` already
    // stands on the terminator.
    if (text.empty()) return "needs a whole number";
    // strtol sets errno on overflow but never clears it, so an old ERANGE would make a good number
    // fail.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    // `end` stops at the first character that isn't part of the number: "12x" leaves it on 'x' and
    // is refused. "-1" converts fully and fails on the sign.
    if (*end != '\0' || errno == ERANGE || v < 0)
        return "needs a whole number of 0 or more, not '" + text + "'";
    out = v;
    return {};
}

std::string ParseSeconds(const std::string& text, double& out) {
    if (text.empty()) return "needs a number of seconds";
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // strtod also reads "inf" and "nan". NaN compares false with everything, so `v <= 0` would let
    // it through; isfinite stops it.
    if (*end != '\0' || errno == ERANGE || !std::isfinite(v) || v <= 0)
        return "needs a positive number of seconds, not '" + text + "'";
    out = v;
    return {};
}

const std::vector<Option>& Options() {
    // Built on the first call and kept for the run, so the row pointer held by Parse stays valid.
    // Usage prints the rows in this order.
    static const std::vector<Option> options = {
        {"--headless", nullptr, "run without a window",
         [](CommandLineOptions& o, const std::string&) {
             o.headless = true;
             return std::string();
         }},
        {"--screen-size", "WxH", "headless: the screen's size in pixels (default 540x960)",
         [](CommandLineOptions& o, const std::string& v) {
             int w = 0, h = 0;
             char x = 0, rest = 0;
             // The last %c catches trailing text: "540x960" fills three fields and passes,
             // "540x960px" fills four and "540" only one. The separator must be a small x. Both
             // limits are inclusive.
             if (std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x' || w < 100 ||
                 h < 100 || w > 8192 || h > 8192)
                 return "needs a width and height from 100 to 8192 (388x691), not '" + v + "'";
             o.screenSize = std::make_pair(w, h);
             return std::string();
         }},
        {"--frames", "N", "stop after N frames and exit 0",
         [](CommandLineOptions& o, const std::string& v) {
             long n = 0;
             auto err = ParseCount(v, n);
             // Stored only when the number is good. The field is optional, so an explicit 0
             // differs from the option not being given.
             if (err.empty()) o.frames = n;
             return err;
         }},
        {"--fixed-step", "S", "advance a virtual clock S seconds per frame",
         [](CommandLineOptions& o, const std::string& v) {
             double s = 0;
             auto err = ParseSeconds(v, s);
             if (err.empty()) o.fixedStep = s;
             return err;
         }},
        {"--data-dir", "DIR", "keep the player's data in DIR",
         [](CommandLineOptions& o, const std::string& v) {
             // An empty folder means the default in CommandLineOptions, so "--data-dir=" is
             // refused instead of silently counting as not given. The text is wrapped in
             // std::string because all returns of a lambda without a declared return type must
             // have the same type.
             if (v.empty()) return std::string("needs a folder");
             o.dataDir = v;
             return std::string();
         }},
        {"--assets-dir", "DIR", "read the game's assets from DIR (default: assets beside the program)",
         [](CommandLineOptions& o, const std::string& v) {
             if (v.empty()) return std::string("needs a folder");
             o.assetsDir = v;
             return std::string();
         }},
        {"--remote-config", "FILE", "read remote-config keys and values from the JSON file FILE",
         [](CommandLineOptions& o, const std::string& v) {
             if (v.empty()) return std::string("needs a file name");
             o.remoteConfig = v;
             return std::string();
         }},
        {"--cloud-dir", "DIR",
         "keep the signed-in account and its cloud copy in DIR (share it between data folders)",
         [](CommandLineOptions& o, const std::string& v) {
             if (v.empty()) return std::string("needs a folder");
             o.cloudDir = v;
             return std::string();
         }},
        {"--link", "URL", "start as if opened by this link",
         [](CommandLineOptions& o, const std::string& v) {
             // Any text is taken, and an empty one leaves the field as if the option were absent.
             o.link = v;
             return std::string();
         }},
        {"--screenshot", "FILE", "after the last frame, write the screen to FILE as PNG",
         [](CommandLineOptions& o, const std::string& v) {
             if (v.empty()) return std::string("needs a file name");
             o.screenshot = v;
             return std::string();
         }},
        {"--input", "FILE",
         "play the input script in FILE (timed taps, wheel, back key, focus, pause, quit, signal)",
         [](CommandLineOptions& o, const std::string& v) {
             if (v.empty()) return std::string("needs a file name");
             o.input = v;
             return std::string();
         }},
        {"--real-time", nullptr,
         "headless with --fixed-step: keep to the frame rate (else as fast as it goes)",
         [](CommandLineOptions& o, const std::string&) {
             o.realTime = true;
             return std::string();
         }},
        {"--offline", nullptr, "play as if no network were reachable",
         [](CommandLineOptions& o, const std::string&) {
             o.offline = true;
             return std::string();
         }},
        {"--location", "CC[-RR]|none", "where the player is, as a country and region code; none: unknown",
         [](CommandLineOptions& o, const std::string& v) {
             // The geolocation service judges the format, so the accepted codes are defined there
             // and not here.
             if (!platform::LocalGeolocationService::IsValidOption(v))
                 return "needs a country code, a code and region (US-CA) or none, not '" + v + "'";
             o.location = v;
             return std::string();
         }},
        {"--privacy-popup", "view|revoke", "development: show the privacy flow's view or revoke popup",
         [](CommandLineOptions& o, const std::string& v) {
             if (v != "view" && v != "revoke") return "needs view or revoke, not '" + v + "'";
             o.privacyPopup = v;
             return std::string();
         }},
        {"--verbose", nullptr, "development builds: also write developers' traces to stderr",
         [](CommandLineOptions& o, const std::string&) {
             o.verbose = true;
             return std::string();
         }},
        {"--dev-scene", "NAME", "development builds: start on a development scene (WordBitsTest)",
         [](CommandLineOptions& o, const std::string& v) {
             // The row exists in every build, so other builds list the option in the help but
             // answer it with this error rather than "unknown option".
             if (!PICTOGRID_DEVELOPMENT_BUILD) return std::string("is for development builds only");
             if (v != "WordBitsTest") return "knows WordBitsTest, not '" + v + "'";
             o.devScene = v;
             return std::string();
         }},
        {"--open-puzzle", "N", "development: start on the crossword screen with puzzle N",
         [](CommandLineOptions& o, const std::string& v) {
             long n = 0;
             auto err = ParseCount(v, n);
             if (err.empty()) o.openPuzzle = n;
             return err;
         }},
        {"--opened-from-notification", "ID", "start as if the listed notification ID had been tapped",
         [](CommandLineOptions& o, const std::string& v) {
             long n = 0;
             auto err = ParseCount(v, n);
             if (err.empty()) o.openedFromNotification = n;
             return err;
         }},
        {"--help", nullptr, "show this help",
         [](CommandLineOptions& o, const std::string&) {
             // Only sets the flag; parsing goes on, so a bad option after --help still gives an
             // error.
             o.help = true;
             return std::string();
         }},
    };
    return options;
}

} // namespace

// Handles the arguments from left to right. A repeated option is stored again, so the last value
// wins.
CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    Result result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A copy, since the name is cut at '=' below while the unknown-option error quotes the
        // argument whole.
        std::string arg = args[i];
        std::string value;
        bool hasInlineValue = false;
        // Splits at the first '=' only, so a value may hold more of them: "--link=a?b=c" gives
        // "--link" and "a?b=c".
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            // Tells "--data-dir=" with its empty value from "--data-dir", whose value is the next
            // argument.
            hasInlineValue = true;
        }
        const Option* option = nullptr;
        for (const auto& o : Options())
            if (arg == o.name) option = &o;
        // Arguments without leading dashes end up here too, as there are no positional ones.
        if (!option) {
            result.error = "unknown option '" + args[i] + "'";
            return result;
        }
        if (!option->valueName) {
            if (hasInlineValue) {
                result.error = std::string(option->name) + " takes no value";
                return result;
            }
        } else if (!hasInlineValue) {
            if (i + 1 >= args.size()) {
                result.error = std::string(option->name) + " needs a value (" + option->valueName + ")";
                return result;
            }
            // Steps over the value so the loop doesn't read it as an option. It is taken as it
            // stands, even when it begins with "--".
            value = args[++i];
        }
        // The texts join into one sentence, such as "--frames needs a whole number".
        if (auto err = option->store(result.options, value); !err.empty()) {
            result.error = std::string(option->name) + " " + err;
            return result;
        }
    }
    return result;
}

CommandLine::Result CommandLine::Parse(int argc, char** argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return Parse(args);
}

std::string CommandLine::Usage(const std::string& program) {
    std::string text = "Usage: " + program + " [options]\n\nOptions:\n";
    for (const auto& o : Options()) {
        std::string left = std::string("  ") + o.name + (o.valueName ? std::string(" ") + o.valueName : "");
        // Pads short names so the help texts line up: "  --frames N" grows from 12 to 22
        // characters. The test matters because resize would cut longer entries, such as
        // --opened-from-notification ID.
        if (left.size() < 22) left.resize(22, ' ');
        text += left + " " + o.help + "\n";
    }
    return text;
}
