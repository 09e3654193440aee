/*
 * Declares the page's functions for drawing, text, sound, storage, requests, links, time and input
 * with C linkage, so their names stay unmangled and match the script's.
 */
#pragma once
// The browser functions of src/web/longpo_web.js, as the C++ side of the web backend calls them.
#include <cstdint>

extern "C" {
int lp_gl_init();
void lp_gl_size(int* w, int* h);
void lp_gl_begin(float r, float g, float b);
void lp_gl_upload(uint32_t key, int w, int h, const uint8_t* rgba, int smooth);
void lp_gl_forget(uint32_t key);
// vertexCount counts vertices, not floats; each vertex is 8 floats long. Key 0 draws without a
// texture.
void lp_gl_draw(uint32_t key, const float* vertices, int vertexCount, const int* indices,
                int indexCount, int additive);
void lp_gl_read(uint8_t* rgba, int w, int h);
void lp_text_measure(const char* text, int px, float* out);
void lp_text_render(uint32_t key, const char* text, int px, int outline, int fr, int fg, int fb,
                    int er, int eg, int eb, int ea, int wrapWidth, float alignX, int* out);
int lp_audio_play(const int16_t* samples, int count, int rate, float volume, int loop);
void lp_audio_stop(int voice);
int lp_audio_playing(int voice);
void lp_audio_volume(int voice, float volume);
// Returns null when the key is absent; otherwise the caller must free the string.
char* lp_store_get(const char* key);
int lp_store_set(const char* key, const char* value);
void lp_store_delete(const char* key);
void lp_store_clear();
void lp_fetch_start(int id, const char* url, int timeoutMs);
// Returns 0 while the request is still running. Once it is done, the caller frees text and error,
// either of which may be null.
int lp_fetch_poll(int id, int* status, char** text, char** error);
int lp_open_url(const char* url);
double lp_now_seconds();
void lp_input_attach();
}
