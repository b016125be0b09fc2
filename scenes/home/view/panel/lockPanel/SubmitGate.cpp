/*
 * Recomputes the submit button's state from all the inputs whenever the text of one changes.
 */
#include "scenes/home/view/panel/lockPanel/SubmitGate.h"

#include "rx-engine/AddTo.h"

namespace vexo::scene::home::view::panel::lockPanel {
namespace {

// Counts UTF-8 characters by skipping continuation bytes (binary 10xxxxxx): "é" is the bytes C3 A9
// and counts as one.
std::size_t Characters(const std::string& text) {
    std::size_t n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

void GateSubmit(engine::Component& owner, ui::UIButton& submit,
                const std::vector<engine::Ref<ui::InputField>>& inputs) {
    engine::Ref<ui::UIButton> button(submit);
    // Captures copies of the Refs, because the callback outlives this call and its parameters.
    const auto update = [button, inputs](const std::string&) {
        bool full = true;
        for (const auto& input : inputs) {
            const auto* field = input.Get();
            // A negative limit is raised to 0 before the cast, which would otherwise make it huge.
            // An input that is gone does not hold the button back.
            if (field &&
                Characters(field->Text()) < static_cast<std::size_t>(std::max(0, field->CharacterLimit())))
                full = false;
        }
        if (auto* b = button.Get()) b->SetInteractable(full);
    };
    for (const auto& input : inputs) rx::AddTo(input->ObserveText().Subscribe(update), owner);
}

}  // namespace vexo::scene::home::view::panel::lockPanel
