#pragma once

#include <string>

namespace confetti {

/// What whoever installs the game may set. With the defaults it opens no connection, shows no advert and records
/// nothing. docs/settings.md says what each is for.
struct Settings {
    static const Settings& Get();
    /// The defaults when there is no such file. Throws a StartupError when there is one and it is malformed.
    static Settings Read(const std::string& file);

    std::string applicationId;
    std::string platform = "android";
};

}
