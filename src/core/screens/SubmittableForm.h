#pragma once

namespace hallwise {

/// A form a holder can send on its own button (the front desk's OK sends the check-in page it shows).
class SubmittableForm {
public:
    virtual ~SubmittableForm() = default;
    /// Checks the form and sends it, as its own Submit button does.
    virtual void submitBtnClick() = 0;
};

} // namespace hallwise
