#include "ui/keypad/half_width_answer.h"

#include <QLineEdit>
#include <QValidator>

namespace zunoria {
namespace {

// The ASCII form of c, or 0 where it has none the answer may use.
char16_t HalfWidth(char16_t c) {
  if (c >= u'０' && c <= u'９') return static_cast<char16_t>(c - u'０' + u'0');
  switch (c) {
    case u'＋':
      return u'+';
    case u'－':
    case u'−':
      return u'-';
    case u'＊':
    case u'×':
      return u'*';
    case u'／':
    case u'÷':
      return u'/';
    case u'（':
      return u'(';
    case u'）':
      return u')';
    case u'\u3000':
      return u' ';
    default:
      return 0;
  }
}

// The box hands every edit to its validator before it shows it, whatever the edit came from;
// this one only rewrites and never refuses, so Enter still checks any answer.
class HalfWidthValidator : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int&) const override {
    input = HalfWidthAnswer(std::move(input));
    return Acceptable;
  }
};

}  // namespace

QString HalfWidthAnswer(QString text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Below × every character is ASCII or Latin-1 and stays: most answers are passed in one look.
    if (text.at(i).unicode() < u'×') continue;
    if (const char16_t half = HalfWidth(text.at(i).unicode())) text[i] = QChar(half);
  }
  return text;
}

void KeepAnswerHalfWidth(QLineEdit& answer) {
  answer.setValidator(new HalfWidthValidator(&answer));
}

}  // namespace zunoria
