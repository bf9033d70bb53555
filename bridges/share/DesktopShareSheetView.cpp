/*
 * Puts share requests on screen through a presenter callback that creates the sheet from its
 * template when needed and reuses it afterwards. Shared() reduces a request to a subject and a
 * body, Show() writes these into the text fields, and Close() removes the sheet.
 */
#include "bridges/share/DesktopShareSheetView.h"

#include <memory>
#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "framework/core/log/Log.h"

namespace bridges {
namespace {

// The subject and the body a request shares, as the sheet shows them.
std::pair<std::string, std::string> Shared(const DesktopShareSheet::Request& request) {
    // An index past the end gives an empty string, so a request with too few arguments still
    // shows.
    const auto arg = [&](std::size_t i) { return i < request.args.size() ? request.args[i] : std::string(); };
    // The chooser's own title steps in for an empty subject: {"Send", "", "hi"} shows "Send" over
    // "hi".
    if (request.method == "chooser") return {arg(1).empty() ? arg(0) : arg(1), arg(2)};
    if (request.method == "shareText") return {arg(0), arg(1)};
    if (request.method == "sharePicture") return {arg(0), "图片：" + arg(1)};
    return {request.method, arg(0)};
}

}  // namespace

DesktopShareSheet::Presenter DesktopShareSheetView::Presenter() {
    RegisterComponent();
    // Held by shared_ptr because std::function copies its callable: every copy of the presenter
    // then refers to the same sheet instead of opening its own.
    auto shown = std::make_shared<engine::Ref<DesktopShareSheetView>>();
    return [shown](const DesktopShareSheet::Request& request) {
        engine::Runtime* runtime = engine::Runtime::current();
        if (!runtime) return;
        DesktopShareSheetView* view = shown->get();
        if (!view) {
            engine::GameObject* made =
                engine::Template::instantiate_file(runtime->application().package_path() / TEMPLATE);
            view = made ? made->get_component<DesktopShareSheetView>() : nullptr;
            // The stored reference is set only on success, so after a failure the next share tries
            // the template again.
            if (!view) {
                Morvik::Log::e(std::string("share sheet template missing: ") + TEMPLATE);
                return;
            }
            *shown = engine::Ref<DesktopShareSheetView>(view);
        }
        view->Show(request);
    };
}

void DesktopShareSheetView::RegisterComponent() {
    // Presenter() registers on each call; the flag lets the type reach the registry just once.
    static std::once_flag once;
    std::call_once(once, [] {
        engine::ComponentRegistry::register_type<DesktopShareSheetView>("DesktopShareSheetView", Fields());
    });
}

engine::FieldTable DesktopShareSheetView::Fields() {
    return {engine::field("m_TxtSubject", &DesktopShareSheetView::m_TxtSubject),
            engine::field("m_TxtText", &DesktopShareSheetView::m_TxtText),
            engine::field("m_BtnClose", &DesktopShareSheetView::m_BtnClose)};
}

void DesktopShareSheetView::Start() {
    if (engine::Button* close = m_BtnClose.get()) close->on_click().add_listener([this] { Close(); }, this);
}

void DesktopShareSheetView::Show(const DesktopShareSheet::Request& request) {
    const auto [subject, body] = Shared(request);
    // Each field is checked by itself, so a template without one of them still shows the other.
    if (engine::Text* t = m_TxtSubject.get()) t->set_text(subject);
    if (engine::Text* t = m_TxtText.get()) t->set_text(body);
}

std::string DesktopShareSheetView::subject() const { return m_TxtSubject ? m_TxtSubject->text() : std::string(); }

std::string DesktopShareSheetView::text() const { return m_TxtText ? m_TxtText->text() : std::string(); }

// Destroys the whole game object, which takes the sheet's visuals along, not just this component.
void DesktopShareSheetView::Close() { engine::GameObject::destroy(game_object()); }

}  // namespace bridges
