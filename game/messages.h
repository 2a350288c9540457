// The game's own texts, shown to the player exactly as they stand.
#pragma once

#include <string_view>

#include "info/game_facts.h"

namespace zunoria {

inline constexpr std::string_view kInstruction = facts::kInstruction;
inline constexpr std::string_view kMsgWrongDigits = "使用した数字が誤っています";
inline constexpr std::string_view kMsgUnbalancedParens = "左右のカッコの数が合っていません";
inline constexpr std::string_view kMsgBadExpression = "演算式が誤っています";
inline constexpr std::string_view kMsgRemainder = "商に余りが出ます";
inline constexpr std::string_view kVerdictCorrect = "正解";
inline constexpr std::string_view kVerdictWrongPrefix = "不正解:";
inline constexpr std::string_view kTimeAttackResultSuffix = "問正解しました";

}  // namespace zunoria
