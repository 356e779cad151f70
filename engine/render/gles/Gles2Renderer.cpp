#include "render/gles/Gles2Renderer.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/Director.h"
#include "core/Log.h"
#include "render/SdlRenderer.h"

namespace engine {

namespace {

constexpr size_t kQuadsPerDraw = 16384;  // 65536 vertices: what 16-bit indices reach

const char* const kVertexShader = R"(
attribute vec2 a_pos;
attribute vec4 a_color;
attribute vec2 a_uv;
varying vec4 v_color;
varying vec2 v_uv;
void main() {
    gl_Position = vec4(a_pos, 0.0, 1.0);
    v_color = a_color;
    v_uv = a_uv;
}
)";

const char* const kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_tex;
varying vec4 v_color;
varying vec2 v_uv;
void main() {
    gl_FragColor = texture2D(u_tex, v_uv) * v_color;
}
)";

// Untextured quads: no texture to sample, as SDL's solid shader.
const char* const kSolidFragmentShader = R"(
precision mediump float;
varying vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

enum Attrib : GLuint { kPos = 0, kColor = 1, kUv = 2 };

GLuint compile(GLenum kind, const char* src) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[512] = {};
        glGetShaderInfoLog(s, sizeof info, nullptr, info);
        log("gles2: shader does not compile: %s", info);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

uint8_t premultiplied(uint8_t c, unsigned a) { return uint8_t((c * a + 127) / 255); }

// A w x h RGBA texture, filtered as SDL's textures are; `rgba` tightly packed, or null for a target.
GLuint newTexture(int w, int h, const uint8_t* rgba) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return name;
}

}  // namespace

Gles2Renderer::Gles2Renderer() = default;

Gles2Renderer::~Gles2Renderer() {
    // The context may be gone already: names are forgotten, never deleted on whatever is current now.
    Texture::forgetGpuOwner(this);
}

Gles2Renderer::Factors Gles2Renderer::factorsOf(BlendFunc f) {
    // SDL's named modes, then its custom ones as SdlRenderer composes them.
    if (f == BlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA})
        return {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    if (f == BlendFunc{GL_SRC_ALPHA, GL_ONE}) return {GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE};
    if (f == BlendFunc{GL_DST_COLOR, GL_ZERO} || f == BlendFunc{GL_ZERO, GL_SRC_COLOR})
        return {GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE};
    if (f == BlendFunc{GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA})
        return {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    if (f == BlendFunc{GL_ONE, GL_ZERO}) return {GL_ONE, GL_ZERO, GL_ONE, GL_ZERO};
    const auto factor = [](unsigned gl) -> unsigned {
        switch (gl) {
            case GL_ZERO: case GL_ONE: case GL_SRC_COLOR: case GL_ONE_MINUS_SRC_COLOR: case GL_SRC_ALPHA:
            case GL_ONE_MINUS_SRC_ALPHA: case GL_DST_ALPHA: case GL_ONE_MINUS_DST_ALPHA: case GL_DST_COLOR:
            case GL_ONE_MINUS_DST_COLOR: return gl;
            case GL_SRC_ALPHA_SATURATE: return GL_SRC_ALPHA;
            default: return GL_ONE;
        }
    };
    const bool additive = f.dst == GL_ONE;
    return {factor(f.src), factor(f.dst), additive ? unsigned(GL_ZERO) : unsigned(GL_ONE),
            additive ? unsigned(GL_ONE) : unsigned(GL_ONE_MINUS_SRC_ALPHA)};
}

bool Gles2Renderer::usableContext(const char*& why) {
    const EGLContext ctx = eglGetCurrentContext();
    if (ctx == EGL_NO_CONTEXT) {
        why = "no current context";
        return false;
    }
    EGLint api = 0, version = 0;
    eglQueryContext(eglGetCurrentDisplay(), ctx, EGL_CONTEXT_CLIENT_TYPE, &api);
    eglQueryContext(eglGetCurrentDisplay(), ctx, EGL_CONTEXT_CLIENT_VERSION, &version);
    if (api != EGL_OPENGL_ES_API || version < 2) {
        why = "the current context is not OpenGL ES 2 or later";
        return false;
    }
    if (ctx != context_) contextLost();
    context_ = ctx;
    return true;
}

void Gles2Renderer::contextLost() {
    Texture::forgetGpuOwner(this);
    doomed_.clear();
    targetFbos_.clear();
    targetNames_.clear();
    saved_.clear();
    verts_.clear();
    haveContextObjects_ = false;
    program_ = solid_ = usedProgram_ = vbo_ = ibo_ = 0;
    context_ = nullptr;
}

namespace {
GLuint link(const char* vertex, const char* fragment) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex), fs = compile(GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glBindAttribLocation(program, kPos, "a_pos");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kUv, "a_uv");
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        log("gles2: the program does not link");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}
}  // namespace

bool Gles2Renderer::setUpContext() {
    if (haveContextObjects_) return true;
    if (!program_) program_ = link(kVertexShader, kFragmentShader);
    if (!solid_) solid_ = link(kVertexShader, kSolidFragmentShader);
    if (!program_ || !solid_) return false;
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "u_tex"), 0);

    std::vector<GLushort> indices(kQuadsPerDraw * 6);
    for (size_t k = 0; k < kQuadsPerDraw; ++k) {
        const GLushort b = GLushort(k * 4);
        const GLushort pattern[6] = {b, GLushort(b + 1), GLushort(b + 2), GLushort(b + 2), GLushort(b + 1),
                                     GLushort(b + 3)};
        std::copy(pattern, pattern + 6, indices.begin() + std::ptrdiff_t(k * 6));
    }
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &vbo_);
    haveContextObjects_ = true;
    return true;
}

void Gles2Renderer::applyState() {
    // The host may have drawn with its own state in between: ours is set at every frame.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glUseProgram(program_);
    usedProgram_ = program_;
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(kPos);
    glEnableVertexAttribArray(kColor);
    glEnableVertexAttribArray(kUv);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
}

bool Gles2Renderer::beginFrame(int w, int h, Color4B clear) {
    const char* why = nullptr;
    ready_ = usableContext(why);
    if (ready_ && !setUpContext()) {
        ready_ = false;
        why = "the drawing program cannot be made on this context";
    }
    if (!ready_) {
        if (why != lastProblem_) log("gles2: %s: the frame draws nothing", why);  // once, until it changes
        lastProblem_ = why;
        return false;
    }
    lastProblem_ = nullptr;
    GLint fbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
    hostFbo_ = unsigned(fbo);
    deleteDoomed();
    applyState();
    saved_.clear();
    drawCalls_ = 0;
    quadsDrawn_ = 0;
    const Size canvas = Director::instance().winSize();
    setOutput(hostFbo_, canvas.width, canvas.height, std::max(1, w), std::max(1, h), false);
    clearTarget(clear);
    return true;
}

void Gles2Renderer::endFrame() {
    if (!ready_) return;
    flush();
    if (out_.fbo != hostFbo_) glBindFramebuffer(GL_FRAMEBUFFER, hostFbo_);
    glDisable(GL_SCISSOR_TEST);
}

void Gles2Renderer::deleteDoomed() {
    for (unsigned name : doomed_) {
        for (size_t i = 0; i < targetNames_.size(); ++i)
            if (targetNames_[i] == name) {
                glDeleteFramebuffers(1, &targetFbos_[i]);
                targetNames_.erase(targetNames_.begin() + std::ptrdiff_t(i));
                targetFbos_.erase(targetFbos_.begin() + std::ptrdiff_t(i));
                break;
            }
        glDeleteTextures(1, &name);
    }
    doomed_.clear();
}

void Gles2Renderer::releaseGpuCopy(unsigned name) { doomed_.push_back(name); }

void Gles2Renderer::setOutput(unsigned fbo, float canvasW, float canvasH, int w, int h, bool flipped) {
    out_.fbo = fbo;
    out_.canvasW = canvasW;
    out_.canvasH = canvasH;
    out_.w = w;
    out_.h = h;
    out_.flipped = flipped;
    out_.discard = false;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, w, h);
    applyClip();
}

void Gles2Renderer::applyClip() {
    if (out_.clips.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Clip& c = out_.clips.back();
    glEnable(GL_SCISSOR_TEST);
    // Clips are kept with a top-left origin, as SDL keeps them; the window's rows go bottom up.
    glScissor(c.x, out_.flipped ? c.y : out_.h - (c.y + c.h), c.w, c.h);
}

void Gles2Renderer::pushClip(const Rect& r) {
    if (!ready_) return;
    flush();
    const float sx = out_.canvasW > 0 ? float(out_.w) / out_.canvasW : 1;
    const float sy = out_.canvasH > 0 ? float(out_.h) / out_.canvasH : 1;
    Clip px{int(std::floor(r.minX() * sx)), int(std::floor((out_.canvasH - r.maxY()) * sy)), 0, 0};
    px.w = std::max(0, int(std::ceil(r.maxX() * sx)) - px.x);
    px.h = std::max(0, int(std::ceil((out_.canvasH - r.minY()) * sy)) - px.y);
    if (!out_.clips.empty()) {
        const Clip& o = out_.clips.back();
        const int x0 = std::max(px.x, o.x), y0 = std::max(px.y, o.y);
        const int x1 = std::min(px.x + px.w, o.x + o.w), y1 = std::min(px.y + px.h, o.y + o.h);
        px = x1 > x0 && y1 > y0 ? Clip{x0, y0, x1 - x0, y1 - y0} : Clip{0, 0, 0, 0};
    }
    out_.clips.push_back(px);
    applyClip();
}

void Gles2Renderer::popClip() {
    if (!ready_) return;
    flush();
    if (!out_.clips.empty()) out_.clips.pop_back();
    applyClip();
}

void Gles2Renderer::drawQuads(const Texture* texture, BlendFunc blend, const Quad* quads, size_t count) {
    if (!ready_ || count == 0 || out_.discard) return;
    const Size canvas{out_.canvasW, out_.canvasH};
    const size_t first = firstOnCanvas(quads, count, canvas);
    if (first == count) return;
    if (texture && texture->isTransparent()) return;
    if (verts_.empty() || texture != batchTex_ || !(blend == batchBlend_)) {
        flush();
        batchTex_ = texture;
        batchBlend_ = blend;
    }
    const float ax = out_.canvasW > 0 ? 2.0f / out_.canvasW : 0, ay = out_.canvasH > 0 ? 2.0f / out_.canvasH : 0;
    const float yFlip = out_.flipped ? -1.0f : 1.0f;
    const size_t base = verts_.size();
    verts_.resize(base + count * 4);
    GlVertex* o = verts_.data() + base;
    for (size_t q = first; q < count; ++q) {
        if (outsideCanvas(quads[q], canvas)) continue;
        for (int i = 0; i < 4; ++i, ++o) {
            const Vertex& v = quads[q].v[i];
            o->x = v.x * ax - 1.0f;
            o->y = (v.y * ay - 1.0f) * yFlip;
            const unsigned a = v.color.a;
            if (a < 255) {
                o->r = premultiplied(v.color.r, a);
                o->g = premultiplied(v.color.g, a);
                o->b = premultiplied(v.color.b, a);
            } else {
                o->r = v.color.r;
                o->g = v.color.g;
                o->b = v.color.b;
            }
            o->a = v.color.a;
            o->u = v.u;
            o->v = v.v;
        }
    }
    verts_.resize(size_t(o - verts_.data()));
}

unsigned Gles2Renderer::textureName(const Texture* t) {
    if (!t) return 0;
    if (const unsigned n = t->gpuCopy(this)) {
        t->countShown();
        return n;
    }
    t->uploadTo(this, [&](const uint8_t* rgba, int pitch) { return upload(*t, rgba, pitch); });
    return t->gpuCopy(this);
}

bool Gles2Renderer::uploadAhead(const Texture& t, size_t) {  // whole pictures only
    if (!ready_ || t.gpuCopy(this)) return false;
    if (!t.isDecoded() || !t.surface()) return false;  // pixels at hand only (see Texture::uploadAhead)
    return t.makeGpuCopy(this, [&](const uint8_t* rgba, int pitch) { return upload(t, rgba, pitch); });
}

unsigned Gles2Renderer::upload(const Texture& tex, const uint8_t* rgba, int pitch) {
    const Texture* t = &tex;
    {
        const int w = t->width(), h = t->height();
        std::vector<uint8_t> packed;
        if (pitch != w * 4) {  // GLES2 reads rows only tightly packed
            packed.resize(size_t(w) * size_t(h) * 4);
            for (int y = 0; y < h; ++y)
                std::memcpy(packed.data() + size_t(y) * size_t(w) * 4, rgba + size_t(y) * size_t(pitch), size_t(w) * 4);
            rgba = packed.data();
        }
        while (glGetError() != GL_NO_ERROR) {
        }
        GLuint name = newTexture(w, h, rgba);
        if (glGetError() != GL_NO_ERROR) {
            log("gles2: cannot upload \"%s\" (%dx%d)", t->name().c_str(), w, h);
            glDeleteTextures(1, &name);
            return 0;
        }
        ++uploads_;
        return name;
    }
}

void Gles2Renderer::flush() {
    if (verts_.empty() || !ready_) {
        verts_.clear();
        return;
    }
    const GLuint tex = textureName(batchTex_);
    if (batchTex_ && !tex) {  // nothing to show (an upload that failed, a target of another renderer)
        verts_.clear();
        return;
    }
    const GLuint program = tex ? program_ : solid_;
    if (program != usedProgram_) {
        glUseProgram(program);
        usedProgram_ = program;
    }
    const Factors f = factorsOf(SdlRenderer::premultipliedForm(batchBlend_));
    glBlendFuncSeparate(f.src, f.dst, f.srcAlpha, f.dstAlpha);
    if (tex) glBindTexture(GL_TEXTURE_2D, tex);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts_.size() * sizeof(GlVertex)), verts_.data(), GL_STREAM_DRAW);
    const size_t quads = verts_.size() / 4;
    for (size_t first = 0; first < quads; first += kQuadsPerDraw) {
        const size_t n = std::min(kQuadsPerDraw, quads - first);
        const char* at = reinterpret_cast<const char*>(first * 4 * sizeof(GlVertex));
        glVertexAttribPointer(kPos, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex), at + offsetof(GlVertex, x));
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GlVertex), at + offsetof(GlVertex, r));
        glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex), at + offsetof(GlVertex, u));
        glDrawElements(GL_TRIANGLES, GLsizei(n * 6), GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls_;
    }
    quadsDrawn_ += quads;
    verts_.clear();
}

std::unique_ptr<Texture> Gles2Renderer::createTarget(int w, int h) {
    if (!ready_ || eglGetCurrentContext() != context_) return nullptr;
    flush();
    GLuint name = newTexture(w, h, nullptr), fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, out_.fbo);
    if (!complete) {
        log("gles2: no %dx%d render target", w, h);
        glDeleteFramebuffers(1, &fbo);
        glDeleteTextures(1, &name);
        return nullptr;
    }
    targetNames_.push_back(name);
    targetFbos_.push_back(fbo);
    return Texture::wrapGpuTarget(this, name, w, h);
}

bool Gles2Renderer::isTargetOf(const Texture& target) const {
    const unsigned name = target.gpuCopy(this);
    return name && std::find(targetNames_.begin(), targetNames_.end(), name) != targetNames_.end();
}

void Gles2Renderer::pushTarget(const Texture& target) {
    if (!ready_) return;
    flush();
    const unsigned name = target.gpuCopy(this);
    unsigned fbo = 0;
    for (size_t i = 0; i < targetNames_.size(); ++i)
        if (targetNames_[i] == name) fbo = targetFbos_[i];
    saved_.push_back(out_);
    out_.clips.clear();
    // Not a target of this context: what is drawn until popTarget is dropped, never put on the screen.
    if (!fbo) log("gles2: drawing into a picture that is not a target of this context");
    setOutput(fbo ? fbo : out_.fbo, float(target.width()), float(target.height()), target.width(), target.height(),
              true);
    out_.discard = !fbo;
}

void Gles2Renderer::popTarget() {
    if (!ready_ || saved_.empty()) return;
    flush();
    Target t = std::move(saved_.back());
    saved_.pop_back();
    out_.clips = std::move(t.clips);
    setOutput(t.fbo, t.canvasW, t.canvasH, t.w, t.h, t.flipped);
    out_.discard = t.discard;
}

void Gles2Renderer::clearTarget(Color4B c) {
    if (!ready_ || out_.discard) return;
    flush();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    applyClip();
}

bool Gles2Renderer::readPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
    if (!ready_) return false;
    flush();
    w = out_.w;
    h = out_.h;
    rgba.assign(size_t(w) * size_t(h) * 4, 0);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (glGetError() != GL_NO_ERROR) return false;
    if (!out_.flipped) {  // the window's rows come bottom up
        const size_t row = size_t(w) * 4;
        std::vector<uint8_t> tmp(row);
        for (int y = 0; y < h / 2; ++y) {
            uint8_t* a = rgba.data() + size_t(y) * row;
            uint8_t* b = rgba.data() + size_t(h - 1 - y) * row;
            std::memcpy(tmp.data(), a, row);
            std::memcpy(a, b, row);
            std::memcpy(b, tmp.data(), row);
        }
    }
    unpremultiply(rgba.data(), size_t(w) * size_t(h));
    return true;
}

}  // namespace engine
