#include "editor/dragdrop/QzHDropHandler.h"

#include <exception>
#include <utility>

#include "editor/QzHexEditorEx.h"
#include "editor/dragdrop/QzHDropObjects.h"
#include "platform/ErrorBox.h"

using namespace platform;

TQzHDropHandler::TQzHDropHandler(TQzHexEditorEx& editor)
    : editor_(editor), target_(NewQzHDropTarget(*this))
{
}

TQzHDropHandler::~TQzHDropHandler()
{
    try {
        SetRegistered(false);
    } catch (...) {
        // The system keeps its lock on the target, which then outlives the handler detached.
    }
    FreeQzHDropTarget(target_);
}

void TQzHDropHandler::SetRegistered(bool on)
{
    if (on == Registered()) return;
    if (on) {
        // Without a window there is nothing to register: the window's creation registers it. A
        // window the system does not know (a test's recording window) takes no drops.
        if (!editor_.HasSystemWindow()) return;
        RegisterDropTarget(editor_.Handle(), target_);
        registeredWindow_ = editor_.Handle();
        return;
    }
    // Cleared first: a revocation that fails is not tried again on a window that has gone.
    RevokeDropTarget(std::exchange(registeredWindow_, 0), target_);
}

TQzHDropAnswer TQzHDropHandler::DragEnter(DataObject* data, uint32_t keyState, Point client,
                                          DropEffect& effect)
{
    dataAccepted_ = editor_.AcceptsDrop(data);
    if (!dataAccepted_) {
        effect = kDropEffectNone;
        return TQzHDropAnswer::Refused;
    }
    FollowPointer(keyState, client, effect);
    return TQzHDropAnswer::Ok;
}

TQzHDropAnswer TQzHDropHandler::DragOver(uint32_t keyState, Point client, DropEffect& effect)
{
    if (dataAccepted_)
        FollowPointer(keyState, client, effect);
    else
        effect = kDropEffectNone;
    return TQzHDropAnswer::Ok;
}

void TQzHDropHandler::FollowPointer(uint32_t keyState, Point client, DropEffect& effect)
{
    effect = editor_.DropEffectFor(keyState);
    editor_.UpdateDropPosition(client.x, client.y);
}

void TQzHDropHandler::DragLeave()
{
    editor_.HideDropMarker();
}

TQzHDropAnswer TQzHDropHandler::Drop(DataObject* data, uint32_t keyState, Point client,
                                     DropEffect& effect)
{
    TQzHDropAnswer answer = TQzHDropAnswer::Refused;
    if (!editor_.AcceptsDrop(data)) {
        effect = kDropEffectNone;
    } else {
        effect = editor_.DropEffectFor(keyState);
        try {
            const bool inserted =
                editor_.InsertFromDataObject(data, TQzHDataRoute::Drop, effect, client);
            answer = inserted ? TQzHDropAnswer::Ok : TQzHDropAnswer::Failed;
        } catch (const std::exception& error) {
            ShowErrorBox(editor_.Handle(), error.what());
            effect = kDropEffectNone;
            answer = TQzHDropAnswer::Failed;
        }
    }
    editor_.HideDropMarker();
    return answer;
}
