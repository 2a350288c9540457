#include "app/display_guard.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include "app/command_line.h"

namespace zunoria {
namespace {

struct Held {
  QtMsgType type;
  std::string category;
  QString text;
};

std::mutex g_mutex;
QtMessageHandler g_previous = nullptr;
std::vector<Held> g_held;
int* g_argc = nullptr;
char** g_argv = nullptr;
// Which display Qt was to connect to, from the command line as it was before Qt took it.
std::string g_named;

std::string NamedDisplay(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "-display" || option == "--display") return argv[i + 1];
  }
  std::string named;
  for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    if (!named.empty()) named += ", ";
    named.append(variable).append("=").append(value);
  }
  return named;
}

// The plugin Qt said it could not find, if it said so: the player asked for a platform this Qt
// does not have, and no display is to blame.
std::optional<std::string> MissingPlatform() {
  static const QString missing = QStringLiteral("Could not find the Qt platform plugin \"");
  const std::lock_guard lock(g_mutex);
  for (const Held& message : g_held) {
    if (message.text.startsWith(missing)) {
      return message.text.mid(missing.size()).section(u'"', 0, 0).toStdString();
    }
  }
  return std::nullopt;
}

// The list at the end of Qt's fatal message, "wayland, xcb", without its full stop.
std::string AvailablePlatforms(const QString& fatal) {
  static const QString lead = QStringLiteral("Available platform plugins are: ");
  const qsizetype at = fatal.lastIndexOf(lead);
  if (at < 0) return {};
  QString list = fatal.mid(at + lead.size()).trimmed();
  if (list.endsWith(u'.')) list.chop(1);
  return list.toStdString();
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    const std::lock_guard lock(g_mutex);
    g_held.push_back({type, context.category ? context.category : "", text});
    return;
  }
  // Only the platform's start fails with a fatal message while the application object is being
  // made; what Qt said on the way there is about the same failure, and the line below says it
  // for the player. The application object has taken its options up to the platform's by now.
  const int argc = *g_argc;
  const std::span<const char* const> left{
      const_cast<const char* const*>(g_argv) + (argc > 0 ? 1 : 0),
      static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)};
  const std::optional<std::string> platform = MissingPlatform();
  const CommandLineReply reply =
      platform ? ReplyWithoutPlatform(left, *platform, AvailablePlatforms(text))
               : ReplyWithoutDisplay(left, g_named);
  std::fwrite(reply.text.data(), 1, reply.text.size(), stderr);
  std::fflush(stderr);
  // Nothing else to undo: no window was made, no file opened.
  ::_exit(reply.exit_code);
}

}  // namespace

DisplayGuard::DisplayGuard(int& argc, char** argv) {
  g_argc = &argc;
  g_argv = argv;
  g_named = NamedDisplay(argc, argv);
  g_previous = qInstallMessageHandler(Hold);
}

DisplayGuard::~DisplayGuard() {
  qInstallMessageHandler(g_previous);
  std::vector<Held> held;
  {
    const std::lock_guard lock(g_mutex);
    held.swap(g_held);
  }
  for (const Held& message : held) {
    const QByteArray category = QByteArray::fromStdString(message.category);
    const QMessageLogContext context(nullptr, 0, nullptr,
                                     category.isEmpty() ? nullptr : category.constData());
    qt_message_output(message.type, context, message.text);
  }
}

}  // namespace zunoria
