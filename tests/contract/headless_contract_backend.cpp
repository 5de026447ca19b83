// The contract tests' backend over the headless runtime: virtual time, the headless keyboard and the
// recording peers.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/forms/accessibility.h"
#include "platform/headless/headless_runtime.h"
#include "tests/contract/contract_backend.h"

namespace zv::contract {
namespace {

// Each pass of the event loop lets this much virtual time pass, as waiting for the next event would.
constexpr int kStepMs = 5;
// How long PumpUntil waits, in virtual time.
constexpr int kBudgetMs = 10000;

// A message box that stays open, serving events, until it is closed (or the budget runs out).
class ModalMessageBoxes final : public forms::MessageBoxService {
 public:
  // Keeps the backend so that an open box can run its event loop while it waits.
  explicit ModalMessageBoxes(ContractBackend& backend) : backend_(backend) {}
  void Show(std::string_view, forms::MessageIcon) override {
    // Each nested box gets its own level and waits until the open count drops below it. An inner
    // box closing therefore releases only the inner wait.
    const int level = ++open_;
    backend_.PumpUntil([&] { return open_ < level; });
    // If the budget ran out while still open, the count is forced back to this box's level minus
    // one, so outer boxes are not blocked.
    if (open_ >= level) open_ = level - 1;
  }
  void Close() {
    // Closing with no box open does nothing, so the count never goes negative.
    if (open_ > 0) --open_;
  }

 private:
  ContractBackend& backend_;
  int open_ = 0;
};

class HeadlessContractBackend final : public ContractBackend {
 public:
  HeadlessContractBackend() {
    // Each idle pass advances the virtual timers by kStepMs, so timers fire without real waiting.
    host_.loop.pendingEvents = [this] { host_.timers.Advance(kStepMs); };
    host_.runtime.messages = &boxes_;
    // Every focus change records the element's accessible name for TakeFocusEvents.
    host_.backend.Keyboard().onFocus = [this](forms::Control& c) {
      focusEvents_.push_back(c.AccessibleName());
    };
  }
  ~HeadlessContractBackend() override { forms_.clear(); }

  std::string Name() const override { return "headless"; }
  forms::Runtime& Runtime() override { return host_.runtime; }

  forms::Form& Open(const forms::FormDefinition& definition, const forms::HostedFactory& hosted) override {
    // Forms are kept through unique_ptr, so the returned reference stays valid as the vector
    // grows.
    forms_.push_back(std::make_unique<forms::Form>(host_.runtime, definition.name));
    forms::Form& form = *forms_.back();
    // A failed build is reported, but the form is still loaded and shown.
    EXPECT_TRUE(forms::BuildForm(definition, form, hosted)) << definition.name;
    host_.backend.Load(form);
    form.Show();
    return form;
  }

  void Focus(forms::Control& control) override { host_.backend.Keyboard().SetFocus(&control); }
  std::string FocusedName() override {
    forms::Control* focus = host_.backend.Keyboard().Focused();
    return focus != nullptr ? focus->Name() : std::string();
  }
  void PressKey(int keyCode, int modifiers) override {
    // Keys always go to the most recently opened form, so a form must be open.
    host_.backend.Keyboard().Press(*forms_.back(), keyCode, modifiers);
  }
  void Click(forms::Control& control) override { host_.backend.Click(control); }
  void TypeAtEnd(forms::TextBox& box, std::string_view text) override {
    host_.backend.Keyboard().SetFocus(&box);
    // Typing appends to the peer's screen text and puts the caret after it (a count in UTF-8
    // bytes). UserEdited then lets the control take in the edit.
    headless::RecordingTextPeer& peer = *host_.backend.TextPeerOf(box);
    peer.screenText += text;
    peer.selection = peer.screenText.size();
    box.UserEdited();
  }

  bool PumpUntil(const std::function<bool()>& done) override {
    // Checks done before every pass, for up to 10000 / 5 = 2000 passes, then checks once more.
    for (int spent = 0; spent < kBudgetMs; spent += kStepMs) {
      if (done()) return true;
      host_.loop.DoEvents();
    }
    return done();
  }
  void PumpFor(int milliseconds) override {
    // Rounds up to whole steps: 12 ms runs passes at 0, 5 and 10, so three passes.
    for (int spent = 0; spent < milliseconds; spent += kStepMs) host_.loop.DoEvents();
  }
  void CloseMessageBox() override { boxes_.Close(); }
  void MoveToDpi(forms::Form& form, int dpi) override { form.SetDpi(dpi); }

  int ShownCheckState(forms::CheckBox& box) override { return CheckPeer(box).shownValue; }
  bool ShownFlat(forms::CheckBox& box) override { return CheckPeer(box).shownFlat; }
  // Nothing lies between the model and the screen here.
  bool ShownEnabled(forms::Control& control) override { return control.Enabled(); }
  Size ShownClientSize(forms::Form& form) override { return form.ClientSize(); }
  Rect ShownBounds(forms::Control& control) override { return control.PixelBounds(); }
  int ShownFontHeight(forms::Control&) override { return 0; }
  std::string ShownText(forms::TextBox& box) override { return host_.backend.TextPeerOf(box)->screenText; }
  std::size_t ShownCaret(forms::TextBox& box) override { return host_.backend.TextPeerOf(box)->selection; }
  // A surface repaints whatever its own peer or a windowless control on it was told to mirror.
  int Paints(forms::Container& surface) override {
    // Only direct children are counted, and only windowless ones, since they draw on this surface.
    std::size_t paints = host_.backend.PeerOf(surface)->changes.size();
    for (const auto& child : surface.Children()) {
      if (child->IsWindowless()) paints += host_.backend.PeerOf(*child)->changes.size();
    }
    return static_cast<int>(paints);
  }

  // The headless screen has the form's client area at its origin.
  ReadElement Read(forms::Control& control) override {
    const forms::AccessibleFacts facts = forms::Describe(control);
    const Size client = control.OwnerForm()->ClientSize();
    Rect screen =
        control.Parent() != nullptr ? control.PixelBounds() : Rect{0, 0, client.width, client.height};
    // Adds each container's offset but stops before the form, which has no parent: CheckOne at
    // (10, 10) in PageOne at (100, 10) reads as (110, 20).
    for (const forms::Control* c = control.Parent(); c != nullptr && c->Parent() != nullptr;
         c = c->Parent()) {
      const Rect at = c->PixelBounds();
      screen = {screen.left + at.left, screen.top + at.top, screen.right + at.left, screen.bottom + at.top};
    }
    return {
        static_cast<unsigned>(facts.role), facts.name, facts.value, facts.state, screen, facts.defaultAction};
  }
  void PressAsReader(forms::Control& control) override { control.DoDefaultAction(); }
  std::vector<std::string> TakeFocusEvents() override { return std::exchange(focusEvents_, {}); }

 private:
  headless::RecordingCheckBoxPeer& CheckPeer(forms::CheckBox& box) {
    // Assumes the check box's peer is a recording check box peer.
    return static_cast<headless::RecordingCheckBoxPeer&>(*host_.backend.PeerOf(box));
  }

  headless::HeadlessRuntime host_;
  // Declared after host_, so the runtime exists when the boxes are built.
  ModalMessageBoxes boxes_{*this};
  std::vector<std::unique_ptr<forms::Form>> forms_;
  std::vector<std::string> focusEvents_;
};

}  // namespace

std::unique_ptr<ContractBackend> MakeContractBackend() { return std::make_unique<HeadlessContractBackend>(); }

}  // namespace zv::contract
