#pragma once
// The one way the program shows a message: modal, a single Yes button, no answer read.
// The main window owns the service; tests replace it with a recorder.

#include <QString>
#include <QStringList>

#include "outcome.h"

class QWidget;

class MessageService {
public:
    enum class Type { Information, Error };
    virtual ~MessageService() = default;
    /// Lines of a message are separated by a carriage return ("\r"). `detail`, when given, is
    /// shown on request only (the technical cause behind a fixed message).
    virtual void show(const QString& text, Type type = Type::Information, const QString& detail = {}) = 0;
    /// Every failure is shown so: an error message with its text, its detail on request.
    void showFailure(const Failure& failure) { show(failure.text, Type::Error, failure.detail); }
    /// A modal OK/Cancel question; true for OK.
    virtual bool confirm(const QString& text) = 0;
    /// A modal Yes/No question (Yes replaces, No keeps); true for Yes.
    virtual bool ask(const QString& text) = 0;
    /// A modal choice among `buttons` and Cancel: the index of the button pressed, -1 for Cancel.
    virtual int choose(const QString& text, const QStringList& buttons) = 0;
    /// A modal request for a text, `text` above a field showing `initial`: the text typed, or a null
    /// QString for Cancel.
    virtual QString askText(const QString& text, const QString& initial) = 0;
};

/// The least width of a message box titled `title`, so that the window manager shows the title whole.
int messageBoxMinimumWidth(const QString& title);

/// The real dialogs: title "Информация" or "Ошибка", Qt's standard Yes button ("&Да" with the Russian
/// translations), bold 16-pixel Tahoma (questions: OK/Cancel and Yes/No, the safe answer the
/// default); never
/// narrower than their title needs.
class DialogMessageService : public MessageService {
public:
    explicit DialogMessageService(QWidget* parent) : m_parent(parent) {}
    void show(const QString& text, Type type, const QString& detail) override;
    bool confirm(const QString& text) override;
    bool ask(const QString& text) override;
    int choose(const QString& text, const QStringList& buttons) override;
    QString askText(const QString& text, const QString& initial) override;

private:
    QWidget* m_parent;
};
