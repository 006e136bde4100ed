#include "shell/refused_input.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolTip>

namespace zorvel::shell {
namespace {

constexpr int kHintShowMs = 4000;
// A pause this long between keys ends a typing burst.
constexpr int kBurstPauseMs = 1500;
// A paste of many refused characters names only the first ones.
constexpr qsizetype kNamedChars = 8;

// Characters that show nothing between quotes are named in words.
QString NameOf(const QString& character) {
    if (character == " ") {
        return "пробел";
    }
    if (character == "\t") {
        return "табуляция";
    }
    if (character == "\n" || character == "\r") {
        return "перевод строки";
    }
    if (character.size() == 1 && !character.at(0).isPrint()) {
        return QString("символ с кодом U+%1").arg(character.at(0).unicode(), 4, 16, QChar('0'));
    }
    return "«" + character + "»";
}

// "символ «я» не сохраняется", "символы «я», «$» не сохраняются", "пробел не допускается".
QString Sentence(const QStringList& names, const char* one, const char* many) {
    QStringList shown = names.mid(0, kNamedChars);
    if (names.size() > kNamedChars) {
        shown << "…";
    }
    const bool plural = names.size() > 1;
    const bool quoted = names.front().startsWith("«");
    const QString subject = plural ? "символы " : (quoted ? "символ " : QString());
    return subject + shown.join(", ") + " " + QString::fromUtf8(plural ? many : one);
}

class Burst : public QObject {
  public:
    explicit Burst(QLineEdit& edit) : QObject(&edit) {
        setObjectName("RefusalBurst");
        pause_.setSingleShot(true);
        pause_.setInterval(kBurstPauseMs);
        QObject::connect(&pause_, &QTimer::timeout, this, [this] { hinted_ = false; });
    }

    static Burst& Of(QLineEdit& edit) {
        auto* burst = edit.findChild<Burst*>("RefusalBurst", Qt::FindDirectChildrenOnly);
        return burst != nullptr ? *burst : *new Burst(edit);
    }

    // Whether the burst has shown its hint already; it has from now on.
    bool Hinted() {
        const bool was = hinted_;
        hinted_ = true;
        pause_.start();
        return was;
    }
    void Continue() {
        if (hinted_) {
            pause_.start();
        }
    }
    void End() {
        pause_.stop();
        hinted_ = false;
    }

  private:
    QTimer pause_;
    bool hinted_ = false;
};

QTimer& HideTimer() {
    static QTimer* timer = [] {
        auto* t = new QTimer;
        t->setSingleShot(true);
        t->setInterval(kHintShowMs);
        QObject::connect(t, &QTimer::timeout, t, [] { RefusalHintWindow().hide(); });
        return t;
    }();
    return *timer;
}

}  // namespace

void RefusedChars::Add(const QString& character, Refusal why) {
    QStringList& list = why == Refusal::NotInFile ? notInFile_ : notInField_;
    const QString name = NameOf(character);
    if (!list.contains(name)) {
        list << name;
    }
}

QString RefusedChars::HintText(const QString& fieldChars) const {
    QStringList lines;
    if (!notInFile_.isEmpty()) {
        lines << Sentence(notInFile_, "не сохраняется в файле конфигурации",
                          "не сохраняются в файле конфигурации");
    }
    if (!notInField_.isEmpty()) {
        lines << Sentence(notInField_, "не допускается в этом поле", "не допускаются в этом поле") +
                     (fieldChars.isEmpty() ? QString() : ": " + fieldChars);
    }
    return lines.join('\n');
}

QLabel& RefusalHintWindow() {
    static QLabel* window = [] {
        auto* label = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        label->setObjectName("RefusalHintWindow");
        QPalette palette = QToolTip::palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
        palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
        label->setPalette(palette);
        label->setAutoFillBackground(true);
        label->setFont(QToolTip::font());
        label->setFrameShape(QFrame::Box);
        label->setLineWidth(1);
        label->setContentsMargins(3, 1, 3, 1);
        return label;
    }();
    return *window;
}

void ShowFieldHint(QLineEdit& edit, const QString& text) {
    QLabel& window = RefusalHintWindow();
    window.setText(text);
    window.adjustSize();
    window.move(edit.mapToGlobal(QPoint(0, edit.height())));
    window.show();
    HideTimer().start();
}

void HintRefused(QLineEdit& edit, const QString& text) {
    if (!Burst::Of(edit).Hinted()) {
        ShowFieldHint(edit, text);
    }
}

void ContinueBurst(QLineEdit& edit) {
    Burst::Of(edit).Continue();
}

void EndBurst(QLineEdit& edit) {
    Burst::Of(edit).End();
}

}  // namespace zorvel::shell
