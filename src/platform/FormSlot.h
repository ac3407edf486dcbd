#pragma once

#include "platform/Form.h"

#include <functional>
#include <memory>
#include <utility>

/// Holds the one window of its kind: loads it when it is first touched and lets it go when it
/// closes, so that the next touch starts afresh.
template <class FormType>
class FormSlot {
public:
    using Loader = std::function<std::unique_ptr<FormType>()>;

    explicit FormSlot(Loader loader) : loader_(std::move(loader)) {}
    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;

    [[nodiscard]] bool isLoaded() const { return form_ != nullptr; }

    /// The window; one that has to be loaded for this stays hidden.
    FormType& load() {
        if (!form_) {
            form_ = loader_();
            // Deleted later, because it is inside its own close handler now.
            QObject::connect(form_.get(), &Form::unloaded, form_.get(),
                             [this] { form_.release()->deleteLater(); });
        }
        return *form_;
    }

    /// Destroys the window at once, without its closing handlers. Not for a handler of its own.
    void discard() { form_.reset(); }

private:
    Loader loader_;
    std::unique_ptr<FormType> form_;
};
