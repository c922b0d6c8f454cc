/*
 * Translates SDL events into calls on the engine's Input and keeps the state that has to outlast a
 * single event: open pads, finger ids, stick and d-pad. handle takes the events one by one; update
 * follows once they are done, because it merges stick and d-pad into one direction and starts or
 * stops text entry to match the focused field. Pointer positions pass through fromWindow, which
 * scales them to drawable pixels and turns y upwards; update goes the opposite way for the input
 * method's rectangle.
 */
#include "engine/sdl/input_devices.h"

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/sdl/key_map.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_field.h"

namespace engine::sdl {

InputDevices::InputDevices(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
    // SDL starts with text entry on; an input method would then swallow W, A, S and D.
    SDL_StopTextInput();
    // Opens the pads that are already connected. SDL may announce the same pads again as added
    // devices, which openPad copes with.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) openPad(i);
}

InputDevices::~InputDevices() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

void InputDevices::openPad(int deviceIndex) {
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) {
        const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // SDL returns the same handle for a pad that is already open and counts the references, so
        // this close gives back only the extra one and the stored handle stays valid.
        if (pads_.count(id)) SDL_GameControllerClose(pad);
        else pads_[id] = pad;
    }
}

// Scales by output size over window size, then flips y. In an 800 by 600 window with a 1600 by
// 1200 output, (100, 50) becomes (200, 1100). The lower bound of 1 avoids a division by zero.
Vec2 InputDevices::fromWindow(float x, float y) const {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &dw, &dh);
    const float sx = static_cast<float>(dw) / static_cast<float>(std::max(1, ww));
    const float sy = static_cast<float>(dh) / static_cast<float>(std::max(1, wh));
    return {x * sx, static_cast<float>(dh) - y * sy};
}

int InputDevices::fingerId(long long sdlFinger, bool allocate) {
    if (const auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    // A motion or release whose press was not recorded gets a negative id, which handle drops; -2
    // also stays clear of the mouse's -1.
    if (!allocate) return -2;
    // The lowest id no finger holds, as a phone numbers its touches.
    int id = 0;
    // Leaving by break skips the increment, so id keeps the free value: with 0 and 2 held, 0 is
    // found taken and 1 is returned.
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& [f, n] : fingers_) taken = taken || n == id;
        if (!taken) break;
    }
    fingers_[sdlFinger] = id;
    return id;
}

bool InputDevices::handle(const SDL_Event& e, Engine& engine) {
    Input& input = engine.input();
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL repeats a held key; dropping the repeats gives the input model one keyDown for
            // each press.
            if (e.key.repeat) return true;
            if (const auto key = KeyMap::fromKeycode(e.key.keysym.sym)) {
                if (e.type == SDL_KEYDOWN) input.keyDown(*key);
                else input.keyUp(*key);
            }
            return true;
        }
        case SDL_TEXTINPUT:
            input.typeText(e.text.text);
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;  // fingers speak for themselves
            input.pointerMove(kMousePointer, fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Mouse events made up from touches would double the finger events. Other buttons are
            // reported as handled but have no effect.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            const Vec2 p = fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN) input.pointerDown(kMousePointer, p);
            else input.pointerUp(kMousePointer, p);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window_, &ww, &wh);
            // SDL gives finger positions as fractions of the window, so they are first brought to
            // window units, which fromWindow expects.
            const Vec2 p = fromWindow(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
            const int id = fingerId(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
            if (id < 0) return true;
            if (e.type == SDL_FINGERDOWN) input.pointerDown(id, p);
            else if (e.type == SDL_FINGERMOTION) input.pointerMove(id, p);
            else {
                // The release goes out while the finger still has its id; erasing the entry
                // afterwards frees the number for the next touch.
                input.pointerUp(id, p);
                fingers_.erase(static_cast<long long>(e.tfinger.fingerId));
            }
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device SDL passes a device index, whereas the removal event below
            // carries the instance id that keys pads_.
            openPad(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (const auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
                if (pads_.empty()) {
                    // update leaves the stick alone when no pad is open, so it has to be centred
                    // here or the last direction would stay held.
                    stick_ = {};
                    for (bool& d : dpad_) d = false;
                    input.setStick({});
                }
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (const auto it = pads_.find(e.caxis.which); it != pads_.end()) {
                SDL_GameController* pad = it->second;
                // The event carries one axis only, while KeyMap::stick needs the pair, so both are
                // read from the pad.
                stick_ = KeyMap::stick(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                                       SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            // The d-pad only records what is held, for update to combine; other buttons act as
            // keys at once.
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_DPAD_UP: dpad_[0] = down; break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN: dpad_[1] = down; break;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT: dpad_[2] = down; break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: dpad_[3] = down; break;
                default:
                    if (const auto key = KeyMap::fromGamepadButton(e.cbutton.button)) {
                        if (down) input.keyDown(*key);
                        else input.keyUp(*key);
                    }
            }
            return true;
        }
        default: return false;
    }
}

void InputDevices::update(Engine& engine) {
    if (!pads_.empty()) {
        Vec2 v = stick_;
        // The d-pad counts only while the stick rests at zero. Opposite directions cancel, and up
        // with right gives (1, 1), normalised to about (0.71, 0.71), so a diagonal is no stronger
        // than a straight push.
        if (v.x == 0 && v.y == 0) v = Vec2{(dpad_[3] ? 1.0f : 0.0f) - (dpad_[2] ? 1.0f : 0.0f), (dpad_[0] ? 1.0f : 0.0f) - (dpad_[1] ? 1.0f : 0.0f)}.normalized();
        engine.input().setStick(v);
    }
    // Text entry follows the focused field, and the input method's window opens beside it.
    const TextField* focused = nullptr;
    for (const TextField* f : engine.findObjectsOfType<TextField>())
        if (f->isFocused()) focused = f;
    // textEntry_ holds what SDL was last told, so entry is started and stopped on a change and not
    // every frame.
    if (focused && !textEntry_) {
        const auto corners = RectTransform::of(focused->object()).canvasCorners();
        const Vec2 bl = Canvas::canvasToScreen(engine, corners[0]), tr = Canvas::canvasToScreen(engine, corners[2]);
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &dw, &dh);
        const float sx = static_cast<float>(ww) / static_cast<float>(std::max(1, dw));
        const float sy = static_cast<float>(wh) / static_cast<float>(std::max(1, dh));
        // SDL wants the top-left corner in window units with y down, hence the y of the top-right
        // corner. With an output 1200 high and a window 600 high, a top edge at 1100 lands at
        // (1200 - 1100) * 0.5 = 50.
        SDL_Rect rect{static_cast<int>(bl.x * sx), static_cast<int>((static_cast<float>(dh) - tr.y) * sy),
                      static_cast<int>((tr.x - bl.x) * sx), static_cast<int>((tr.y - bl.y) * sy)};
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
        textEntry_ = true;
    } else if (!focused && textEntry_) {
        SDL_StopTextInput();
        textEntry_ = false;
    }
}

}  // namespace engine::sdl
