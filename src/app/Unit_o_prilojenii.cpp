#include "Unit_o_prilojenii.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>
#include <QVBoxLayout>

#include "widgets.h"

namespace {
constexpr int kTextMargin = 14; // pixels between the memo's border and its text
} // namespace

TForm_o_prilojenii::TForm_o_prilojenii(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form_o_prilojenii"));
    setWindowTitle(tr("Окно о приложении"));
    setFixedSize(645, 740);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFont(pixelFont(19, true, QStringLiteral("Trebuchet MS")));
    // The text keeps a margin inside the memo's border; the memo itself still fills the window.
    Memo1->document()->setDocumentMargin(kTextMargin);
    Memo1->setPlainText(aboutText());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QString TForm_o_prilojenii::programVersion()
{
    return QStringLiteral(KARDVAL_VERSION);
}

QString TForm_o_prilojenii::aboutText()
{
    return tr("Приложение рассчитывает нагрузки (силы, угловые\n"
              "скорости и угловые ускорения), вызываемые работой\n"
              "карданного вала, в зависимости от схемы\n"
              "и имеющихся данных.\n"
              "\n"
              "Замечания и предложения по улучшению\n"
              "приложения просьба направлять разработчику.\n"
              "\n"
              "История версий:\n"
              "\n"
              "v1.0  (12.03.2019)\n"
              "   Первая разработка.\n"
              "v2.0  (27.09.2019)\n"
              "   Сохранение исходных данных\n"
              "   и их повторная вставка.\n"
              "v3.0  (14.04.2020)\n"
              "   Вкладка 3D.\n"
              "v4.0  (02.11.2020)\n"
              "   Степень неравномерности U.\n"
              "v5.0  (19.06.2021)\n"
              "   Контекстное меню видов\n"
              "   и график на вкладке 3D.\n"
              "v6.0  (08.02.2022)\n"
              "   Исправлен расчёт коэффициента\n"
              "   разности углов на вкладке расчёта углов.\n");
}
