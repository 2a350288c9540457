// Where the settings file lies, worked out from values the caller supplies.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zunoria::settings_path {

struct ConfigEnvironment {
  std::string xdg_config_home;     // $XDG_CONFIG_HOME; empty when unset
  std::string home;                // $HOME, or the home directory of the user when that is unset
  std::string xdg_data_home = {};  // $XDG_DATA_HOME; empty when unset
};

// Where an installation puts the game, as the build was configured.
struct InstallLayout {
  std::filesystem::path bindir;  // CMAKE_INSTALL_FULL_BINDIR
  // A file every installation puts beside the game's folder, relative to it (the AppStream
  // metadata, ../share/metainfo/ID.metainfo.xml): it tells a copy installed with another prefix
  // from one in a build tree or an unpacked folder.
  std::filesystem::path installed_file;
};

// The layout this build was configured with.
InstallLayout BuiltInstallLayout();

// An installed copy keeps zunoria/zunoria.ini in the user's configuration directory; any other
// copy (in its build tree, or in a folder the user unpacked it into) keeps a file beside the
// executable, with its base name and ".ini". A copy counts as installed when it sits in the
// layout's bindir, anywhere under /usr, /opt, /bin or /sbin, or beside the layout's installed
// file, or when this process cannot write its folder. The rule looks at where the executable is,
// not at who runs it, so root, who may write anywhere, still leaves the system's folders alone.
// With no configuration directory at all, an installed copy gets the empty path (its settings
// are not kept).
std::filesystem::path SettingsPathFor(const std::filesystem::path& executable,
                                      const ConfigEnvironment& environment,
                                      const InstallLayout& layout = BuiltInstallLayout());

// Another file of the game kept by the same rule, in the user's data directory instead
// ($XDG_DATA_HOME, else ~/.local/share): zunoria/NAME there for an installed copy, NAME beside the
// executable for any other; the empty path for an installed copy with no data directory.
std::filesystem::path DataPathFor(const std::filesystem::path& executable, std::string_view name,
                                  const ConfigEnvironment& environment,
                                  const InstallLayout& layout = BuiltInstallLayout());

// The process's own environment, as SettingsPathFor expects it.
ConfigEnvironment CurrentEnvironment();

// Creates each missing directory of the path with mode 0700 (the configuration directory holds
// nobody else's business), but none inside a directory that belongs to another user: root run
// with a user's HOME must not leave that user a ~/.config they cannot write. Existing
// directories are left as they are. False, with the refusal said on standard error, when a
// directory was missing and could not or might not be made.
bool CreateMissingDirectories(const std::filesystem::path& directory);

}  // namespace zunoria::settings_path
