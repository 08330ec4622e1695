#pragma once
// The one bridge between the web backend and the page: functions of the JavaScript library
// (js/ironhold.js) called from C++, and the C functions the page calls back. Nothing else in
// the backend talks to the browser.
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" {

// ---- Implemented in JavaScript.

// Replays one frame's drawing commands (doubles) with their text blob, in one call.
void ihw_flush(const double* ops, int count, const char* strings);
// Offscreen canvas of this many pixels under an id (freed by a command in the buffer).
void ihw_layer_create(int id, int width, int height);
// A picture as straight RGBA bytes under an id; freed with ihw_image_free.
void ihw_image_upload(int id, const std::uint8_t* rgba, int width, int height);
void ihw_image_free(int id);
// Decodes PNG or JPEG bytes in the browser; the pixels arrive through ihw_image_decoded.
void ihw_image_decode(int token, const char* bytes, int length, int width, int height);
// Width of the text in the CSS font, in the font's units (the page keeps what it measured).
double ihw_measure_text(const char* font, const char* text);
// The main canvas's backing store: out[0] width, out[1] height in device pixels.
void ihw_backing_size(int* out);
// Wake the loop after this many ms (0: at the next animation frame); below 0: stay idle.
void ihw_schedule(double delayMs);
// Wake the loop once what was drawn so far is on screen (after the next animation frame).
void ihw_schedule_after_paint();

// localStorage; texts returned by the page are malloc'd (the caller frees) or null.
char* ihw_store_read(const char* key);
int ihw_store_write(const char* key, const char* text);
int ihw_store_remove(const char* key);
// Every key starting with the prefix, without it, one a line.
char* ihw_store_keys(const char* prefix);

// fetch: answers arrive through ihw_http_done. A form body (null for a GET) makes it a POST.
void ihw_fetch(int id, const char* url, const char* formBody, double maxBytes, double connectMs, double stallMs,
               double totalMs);
void ihw_fetch_cancel(int id);

// Web Audio.
void ihw_audio_buffer(int id, const std::int16_t* samples, int frames, int channels, int rate);
void ihw_audio_buffer_free(int id);
void ihw_audio_play(int voice, int buffer, int loops, double volume);
void ihw_audio_stop(int voice);
void ihw_audio_volume(int voice, double volume);
void ihw_audio_master(double volume);

void ihw_open_url(const char* url);
// The clipboard (navigator.clipboard, else a copy command on a hidden text area).
void ihw_clipboard_write(const char* text);
// navigator.share: whether the browser has it (1) and starting it; a refusal is only logged.
int ihw_can_share();
void ihw_share(const char* title, const char* text);
void ihw_console(const char* line);
// The page's console: console.error when isError, else console.log.
void ihw_page_console(const char* line, int isError);
// A query parameter of the page address (malloc'd) or null.
char* ihw_page_param(const char* name);
// navigator.language (malloc'd).
char* ihw_language();
// The absolute address when it lies on the page's own origin (malloc'd), else null.
char* ihw_same_origin(const char* url);
// Listeners for input, resize, visibility and history.
void ihw_install();
// The first frame is drawn: the "ironhold-first-frame" performance mark and the page's "drawn" class.
void ihw_first_frame();
// Leaves the page (the game quit).
void ihw_leave();
// Keep the screen awake (js/wakelock.js): the page's wake lock while it is visible.
void ihw_keep_awake(int on);

// ---- Called by the page (exported).

void ihw_turn(double nowMs);
// kind: 0 press, 1 move, 2 release, 3 leave, 4 release without a tap (a gesture took the
// pointer over); stage units.
void ihw_pointer(int kind, double x, double y);
// The wheel turned `notches` (positive away from the user) with the pointer at x, y (stage units).
void ihw_wheel(double x, double y, double notches);
// key: 1 back, 2 menu, 3 home.
void ihw_key(int key, int down);
// The hotspot reveal on (1) or off (0): the H key held, or a two-finger hold.
void ihw_reveal(int on);
void ihw_active(int on);
void ihw_resized();
// outcome: 0 ok, 1 io error, 2 security error. body is len bytes.
void ihw_http_done(int id, int status, int outcome, const char* body, int len, const char* error);
// Straight RGBA pixels of a picture asked for by ihw_image_decode (null when it failed).
void ihw_image_decoded(int token, const std::uint8_t* rgba, int width, int height);
}

namespace platform::web {
// A text the page malloc'd (or null) as a string, freed.
inline std::string takeText(char* p) {
    if (!p) return {};
    std::string s(p);
    std::free(p);
    return s;
}
}  // namespace platform::web
