#pragma once
// What an operation that can fail gives back: its value, or a failure that says what kind of failure
// it is, what the user is told (in the program's language) and the technical detail behind it.
// Loading a joint model, writing a report, applying a language, storing a setting and opening the
// database (its file or the team server) all answer so; the window shows a failure one way
// (MessageService::showFailure).

#include <QString>

#include <optional>
#include <utility>
#include <variant>

struct Failure {
    enum class Kind {
        Missing,       ///< nothing where a file or an object was expected
        Unreadable,    ///< it is there, but cannot be read or is not what it should be
        Denied,        ///< the user may not read it, or the server lets this user not in
        Busy,          ///< another program holds it (a file's lock kept beyond the wait)
        WrongPassword, ///< the password was refused (a file's: or the file is no database at all)
        Unreachable,   ///< no server answers at the address (unknown name, nothing listening, silence)
        NotWritten,    ///< what was to be written was not (a folder one may not write, a full disk)
        Refused,       ///< the data or the peer were refused as they are (a picture missing, a certificate)
        Cancelled,     ///< the user stopped waiting
        Other,
    };

    Kind kind = Kind::Other;
    QString text;   ///< for the user: whole sentences naming the file or the setting
    QString detail; ///< the system's or the library's own words behind it; may be empty

    /// The same failure told by a sentence of the caller's, which knows what it was doing.
    Failure told(QString sentence) const { return {kind, std::move(sentence), detail}; }
};

/// A value of T, or a Failure.
template <class T> class [[nodiscard]] Outcome {
public:
    Outcome(T value) : m_value(std::move(value)) {}
    Outcome(Failure failure) : m_value(std::move(failure)) {}

    bool ok() const { return m_value.index() == 0; }
    explicit operator bool() const { return ok(); }
    /// The value; only when ok().
    const T& value() const& { return std::get<0>(m_value); }
    T& value() & { return std::get<0>(m_value); }
    T&& value() && { return std::get<0>(std::move(m_value)); }
    /// The failure; only when !ok().
    const Failure& failure() const { return std::get<1>(m_value); }

private:
    std::variant<T, Failure> m_value;
};

/// Done, or a Failure.
template <> class [[nodiscard]] Outcome<void> {
public:
    Outcome() = default;
    Outcome(Failure failure) : m_failure(std::move(failure)) {}

    bool ok() const { return !m_failure; }
    explicit operator bool() const { return ok(); }
    /// The failure; only when !ok().
    const Failure& failure() const { return *m_failure; }

private:
    std::optional<Failure> m_failure;
};
