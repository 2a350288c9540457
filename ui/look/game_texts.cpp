/*
 * Words what the rules, the shared facts and the records report as text in the player's language.
 * The functions keep no state of their own: each picks a Japanese source text, looks it up in the
 * "GameTexts" translation context during the call, and fills in numbers or quoted text only
 * afterwards, so a translation may move its markers. Text returned earlier therefore keeps its
 * language until the caller asks again. Fixed sentences are literals at the point of use, while
 * captions and the instruction arrive at run time and go through one shared helper.
 */
#include "ui/look/game_texts.h"

#include <QCoreApplication>

#include "game/messages.h"
#include "game/puzzle_state.h"
#include "game/verdict.h"
#include "info/game_facts.h"
#include "ui/look/utf8_text.h"

namespace zunoria {
namespace {

// The facts' texts, listed for the translators; the captions are looked up by their Japanese.
[[maybe_unused]] constexpr const char* kFactTexts[] = {
    QT_TRANSLATE_NOOP("GameTexts", "次の４個の数字を「+-*/( )」を使って10にしてください"),
    QT_TRANSLATE_NOOP("GameTexts", "ﾀｲﾑｱﾀｯｸ開始"),
    QT_TRANSLATE_NOOP("GameTexts", "ﾀｲﾑｱﾀｯｸ時の最大正解数"),
    QT_TRANSLATE_NOOP("GameTexts", "成績"),
    QT_TRANSLATE_NOOP("GameTexts", "問題一覧"),
    QT_TRANSLATE_NOOP("GameTexts", "ヒント"),
    QT_TRANSLATE_NOOP("GameTexts", "解答例"),
    QT_TRANSLATE_NOOP("GameTexts", "次の問題"),
    QT_TRANSLATE_NOOP("GameTexts", "今日の5問"),
    QT_TRANSLATE_NOOP("GameTexts", "今日の5問の結果"),
    QT_TRANSLATE_NOOP("GameTexts", "出題"),
    QT_TRANSLATE_NOOP("GameTexts", "問題を入力"),
    QT_TRANSLATE_NOOP("GameTexts", "表示の大きさ"),
    QT_TRANSLATE_NOOP("GameTexts", "遊び方"),
    QT_TRANSLATE_NOOP("GameTexts", "バージョン情報"),
    QT_TRANSLATE_NOOP("GameTexts", "終了"),
};

// The view need not end in a zero byte, which translate() relies on, so the bytes are copied into
// a QByteArray that ends in one. The text itself is the lookup key: a fact whose wording differs
// from its entry in kFactTexts finds no translation and shows in Japanese.
QString Translated(std::string_view fact) {
  const QByteArray source(fact.data(), static_cast<qsizetype>(fact.size()));
  return QCoreApplication::translate("GameTexts", source.constData());
}

}  // namespace

QString MenuCaption(std::string_view name) { return Translated(facts::Caption(name)); }

QString InstructionText() { return Translated(facts::kInstruction); }

QString VerdictText(std::string_view verdict) {
  const VerdictReading reading = ReadVerdict(verdict);
  switch (reading.kind) {
    case VerdictKind::Correct:
      return QCoreApplication::translate("GameTexts", "正解");
    case VerdictKind::Wrong:
      return QCoreApplication::translate("GameTexts", "不正解:%1").arg(Utf8Text(reading.value));
    case VerdictKind::WrongDigits:
      return QCoreApplication::translate("GameTexts", "使用した数字が誤っています");
    case VerdictKind::UnbalancedParens:
      return QCoreApplication::translate("GameTexts", "左右のカッコの数が合っていません");
    case VerdictKind::BadExpression:
      return QCoreApplication::translate("GameTexts", "演算式が誤っています");
    case VerdictKind::Remainder:
      return QCoreApplication::translate("GameTexts", "商に余りが出ます");
    case VerdictKind::Other:
      break;
  }
  // Reached for a verdict of no known kind, which is shown as it was written rather than dropped.
  // With no default label above, a compiler can warn when a new kind is left without words.
  return Utf8Text(verdict);
}

QString ShownLevel(int level) {
  // Both ends of the range are levels themselves; whatever lies outside, on either side, reads as
  // having no answer.
  if (level < kEasiestLevel || level > kHardestLevel)
    return QCoreApplication::translate("GameTexts", "答えなし");
  return QStringLiteral(u"★%1").arg(level);
}

QString RefusalText(const OwnQuestion& read) {
  switch (read.reason) {
    case OwnRefusal::None:
      return {};
    case OwnRefusal::Unreadable:
      return QCoreApplication::translate(
          "GameTexts", "数字以外の文字が入っています。0～9の数字を４個入力してください。");
    case OwnRefusal::NotADigit:
      return QCoreApplication::translate(
                 "GameTexts",
                 "数字以外の文字「%1」が入っています。0～9の数字を４個入力してください。")
          .arg(Utf8Text(read.shown));
    case OwnRefusal::Empty:
      return QCoreApplication::translate("GameTexts", "0～9の数字を４個入力してください");
    case OwnRefusal::TooFew:
      return QCoreApplication::translate(
                 "GameTexts", "数字が足りません（%1個）。0～9の数字を４個入力してください。")
          .arg(read.count);
    case OwnRefusal::TooMany:
      return QCoreApplication::translate(
                 "GameTexts", "数字が多すぎます（%1個）。0～9の数字を４個入力してください。")
          .arg(read.count);
  }
  return Utf8Text(read.refusal);
}

// The rungs count from 1, and each repeats the result of the step before it. With three steps,
// rung 1 suggests the first, rung 2 gives the first's result and suggests the second, rung 3 does
// the same for the third, and rung 4 gives the third's result and the whole answer.
QString HintRungText(const HintClimb::Rung& rung) {
  const HintPlan& plan = rung.plan;
  // Rung 0 has to leave here: one less than 0 wraps to the largest std::size_t, which would pass
  // for a rung beyond the last step and give the answer away.
  if (plan.answer.empty() || rung.index == 0) return {};
  const auto done = [&](std::size_t k) {
    return QCoreApplication::translate("GameTexts", "%1 = %2。")
        .arg(Utf8Text(StepText(plan.steps[k])))
        .arg(plan.steps[k].value);
  };
  const std::size_t k = rung.index - 1;
  if (k < plan.steps.size()) {
    const QString step = Utf8Text(StepText(plan.steps[k]));
    if (k == 0)
      return QCoreApplication::translate("GameTexts", "まず %1 を計算してみましょう").arg(step);
    return done(k - 1) +
           QCoreApplication::translate("GameTexts", "つぎに %1 を計算してみましょう").arg(step);
  }
  // A plan without steps has no last result to repeat, and size() - 1 would wrap, so the answer
  // then stands alone.
  return (plan.steps.empty() ? QString() : done(plan.steps.size() - 1)) +
         QCoreApplication::translate("GameTexts", "答えのひとつ: %1").arg(Utf8Text(plan.answer));
}

// A label without the result suffix, such as the running seconds, passes through unchanged. With
// it, what precedes the suffix is the count: "7" plus the suffix becomes 7問正解しました.
QString AttackLabelText(std::string_view label) {
  if (!label.ends_with(kTimeAttackResultSuffix)) return Utf8Text(label);
  const QString solved = Utf8Text(label.substr(0, label.size() - kTimeAttackResultSuffix.size()));
  return QCoreApplication::translate("GameTexts", "%1問正解しました").arg(solved);
}

QString RecordsProblemText(const records::Availability& availability) {
  using records::Problem;
  // The order matters: the two states below have whole sentences of their own and win over the
  // problem code. A locked file still being retried thus promises recording once it is free, while
  // one no longer retried is reported as a failure.
  if (availability.available()) return {};
  if (availability.reading_only) {
    return QCoreApplication::translate(
        "GameTexts",
        "記録ファイルに書き込めないため、新しいゲームは記録していません（これまでの記録は表示"
        "します）。");
  }
  if (availability.retrying) {
    return QCoreApplication::translate(
        "GameTexts", "ほかの Zunoria が記録ファイルを使っています。空きしだい記録します。");
  }
  QString reason;
  switch (availability.problem) {
    case Problem::kNoLocation:
      reason = QCoreApplication::translate("GameTexts", "記録を置くフォルダがありません");
      break;
    case Problem::kCannotOpen:
      reason = QCoreApplication::translate("GameTexts", "記録ファイルを開けません");
      break;
    case Problem::kReadOnly:
      reason = QCoreApplication::translate("GameTexts", "記録ファイルに書き込めません");
      break;
    case Problem::kLocked:
      reason =
          QCoreApplication::translate("GameTexts", "ほかの Zunoria が記録ファイルを使っています");
      break;
    case Problem::kDiskFull:
      reason = QCoreApplication::translate("GameTexts", "ディスクがいっぱいです");
      break;
    case Problem::kNewerVersion:
      reason = QCoreApplication::translate("GameTexts",
                                           "新しい版の Zunoria が作った記録ファイルです（版 %1）")
                   .arg(availability.file_version);
      break;
    case Problem::kUnknownVersion:
      reason = QCoreApplication::translate(
                   "GameTexts", "どの版の Zunoria のものでもない記録ファイルです（版 %1）")
                   .arg(availability.file_version);
      break;
    case Problem::kCorrupt:
      reason = QCoreApplication::translate("GameTexts", "記録ファイルが壊れています");
      break;
    // Records that are unavailable with no problem named get the general wording, so the brackets
    // in the final sentence are not left empty.
    case Problem::kNone:
    case Problem::kFailed:
      reason = QCoreApplication::translate("GameTexts", "記録ファイルでエラーが起きました");
      break;
  }
  return QCoreApplication::translate("GameTexts", "記録を保存できません（%1）。").arg(reason);
}

}  // namespace zunoria
