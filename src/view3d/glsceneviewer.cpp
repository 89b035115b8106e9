/*
 * Draws a JointScene with OpenGL, either in the widget or into an off-screen framebuffer for a
 * snapshot. SceneRenderer holds the GL objects of one context: init() comes first, render() walks
 * the object tree from its root, and release() must run while that same context is current. The
 * widget makes a renderer in initializeGL(), draws with it in paintGL() and gives it up in
 * releaseGl(); a snapshot of a widget without a context uses a short-lived renderer and context of
 * its own. Failures end in reportError(), which keeps the latest one and signals each text once.
 */
#include "glsceneviewer.h"

#include "jointscene.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <QSurfaceFormat>

#include <cmath>
#include <map>

namespace {

// Background of the viewer, RGB (35, 35, 65).
constexpr float kBackground[3] = {35 / 255.0f, 35 / 255.0f, 65 / 255.0f};
// The parts' default material: light grey steel.
constexpr float kMaterial[3] = {0.78f, 0.78f, 0.80f};
// Edges of the parts sharper than this stay sharp; the cylinders' facets blend.
constexpr float kCreaseDeg = 35.0f;
// Axes drawn for an object that shows them: this many scene units per unit of its cube size.
constexpr float kAxesPerCubeUnit = 100.0f;

// Locations 0 and 1 must match the attribute pointers set in upload(). The position is passed on
// in world space because the light and the eye reach the fragment shader as world points.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProj * w;
}
)";

// Blinn-Phong with the point light riding with the camera, and a weak fixed light from above so
// that faces square to the camera still differ in tone.
const char* kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
uniform vec3 uLightPos;
uniform vec3 uEye;
uniform vec3 uColor;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 l = normalize(uLightPos - vWorld);
    vec3 v = normalize(uEye - vWorld);
    vec3 h = normalize(l + v);
    float diffuse = max(dot(n, l), 0.0);
    float specular = diffuse > 0.0 ? pow(max(dot(n, h), 0.0), 60.0) : 0.0;
    float fill = max(dot(n, normalize(vec3(-0.4, 0.8, 0.45))), 0.0);
    vec3 c = uColor * (0.14 + 0.58 * diffuse + 0.24 * fill) + vec3(0.16) * specular;
    fragColor = vec4(min(c, vec3(1.0)), 1.0);
}
)";

// Takes a colour at location 1 where the mesh shader takes a normal, so both kinds of buffer share
// the layout of six floats a vertex.
const char* kLineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aColor;
uniform mat4 uMvp;
out vec3 vColor;
void main() {
    vColor = aColor;
    gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

const char* kLineFragment = R"(#version 330 core
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

// The mesh fragment shader a test put in place of kMeshFragment (empty: none).
QByteArray& meshFragmentForTest()
{
    // One text for the whole process. It is read in init(), so a renderer already built keeps the
    // shader it has.
    static QByteArray source;
    return source;
}

// The names of OpenGL's error codes, for the log of a failed frame.
QString glErrorName(GLenum code)
{
    switch (code) {
    case GL_INVALID_ENUM:
        return QStringLiteral("GL_INVALID_ENUM");
    case GL_INVALID_VALUE:
        return QStringLiteral("GL_INVALID_VALUE");
    case GL_INVALID_OPERATION:
        return QStringLiteral("GL_INVALID_OPERATION");
    case GL_INVALID_FRAMEBUFFER_OPERATION:
        return QStringLiteral("GL_INVALID_FRAMEBUFFER_OPERATION");
    case GL_OUT_OF_MEMORY:
        return QStringLiteral("GL_OUT_OF_MEMORY");
    default:
        // Codes outside the list are shown as four hexadecimal digits, zero-padded: 1283 becomes
        // 0x0503.
        return QStringLiteral("0x%1").arg(code, 4, 16, QLatin1Char('0'));
    }
}

// A unit sphere as triangles, for the origin marker.
Mesh unitSphere()
{
    Mesh m;
    const int rings = 16, segments = 24;
    auto at = [](int r, int s) {
        // th runs from the +Y pole (r = 0) to the -Y pole (r = rings), ph once round the Y axis.
        const float th = float(M_PI) * r / rings, ph = 2.0f * float(M_PI) * s / segments;
        return QVector3D(std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph));
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const QVector3D a = at(r, s), b = at(r + 1, s), c = at(r + 1, s + 1), d = at(r, s + 1);
            // The corners run counter-clockwise seen from outside; the other order would let the
            // back-face culling in render() remove the visible half. The grid gives 16 * 24 * 2 =
            // 768 triangles, 2304 vertices; next to the poles one triangle of each pair shrinks to
            // nothing.
            for (const QVector3D& p : {a, d, c, a, c, b}) {
                m.positions.push_back(p);
                // With radius 1 and the centre at the origin, a point of the sphere is also its
                // outward normal.
                m.normals.push_back(p);
            }
        }
    return m;
}

} // namespace

// GL objects of one mesh: interleaved positions and normals.
struct GlMesh {
    // Null until the first upload() and again after destroy(); upload() takes null as the sign
    // that the GL objects have yet to be created.
    std::unique_ptr<QOpenGLVertexArrayObject> vao;
    QOpenGLBuffer vbo{QOpenGLBuffer::VertexBuffer};
    int vertexCount = 0;
    // All ones stands for "nothing uploaded", so that a new entry differs from the object's
    // revision in drawTree() and gets its first upload.
    std::uint64_t revision = ~std::uint64_t(0);
};

// Everything drawn with one OpenGL context. Created and released with that context current.
class SceneRenderer {
public:
    /// Compiles the shaders; false with what failed in `text` and the driver's log in `log`.
    bool init(QString& text, QString& log)
    {
        m_gl = QOpenGLContext::currentContext()->extraFunctions();
        const QByteArray& meshFragment = meshFragmentForTest();
        if (!build(m_meshProgram, kMeshVertex,
                   meshFragment.isEmpty() ? kMeshFragment : meshFragment.constData(), log)) {
            text = QCoreApplication::translate(
                "GLSceneViewer", "Не удалось подготовить шейдер деталей 3D-вида: шарнир не будет показан.");
            return false;
        }
        if (!build(m_lineProgram, kLineVertex, kLineFragment, log)) {
            text = QCoreApplication::translate(
                "GLSceneViewer", "Не удалось подготовить шейдер осей 3D-вида: шарнир не будет показан.");
            return false;
        }
        upload(m_sphere, unitSphere());
        // Three coloured axes: X red, Y green, Z blue.
        const float axes[] = {0, 0, 0, 1,    0.2f, 0.2f, 1, 0, 0, 1,    0.2f, 0.2f, //
                              0, 0, 0, 0.2f, 1,    0.2f, 0, 1, 0, 0.2f, 1,    0.2f, //
                              0, 0, 0, 0.3f, 0.4f, 1,    0, 0, 1, 0.3f, 0.4f, 1};
        // The core profile draws only with a vertex array bound. The array records the buffer
        // bound when each attribute pointer is set, so the buffer is bound before those calls and
        // drawAxes() needs to bind the array alone.
        m_axesVao = std::make_unique<QOpenGLVertexArrayObject>();
        m_axesVao->create();
        m_axesVao->bind();
        m_axesVbo.create();
        m_axesVbo.bind();
        m_axesVbo.allocate(axes, sizeof axes);
        m_gl->glEnableVertexAttribArray(0);
        // A vertex is 24 bytes: the position at byte 0, the colour at byte 12.
        m_gl->glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        m_gl->glEnableVertexAttribArray(1);
        m_gl->glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                                    reinterpret_cast<void*>(3 * sizeof(float)));
        m_axesVao->release();
        // Set last, after both programs and the buffers exist: render() draws objects only once
        // this is true.
        m_ready = true;
        return true;
    }

    bool ready() const { return m_ready; }

    /// The errors OpenGL has recorded since the last call, by name, one a line; empty when none.
    QString takeErrors()
    {
        QStringList names;
        // A lost context keeps reporting; the count bounds the loop.
        for (int i = 0; i < 16; ++i) {
            const GLenum code = m_gl->glGetError();
            if (code == GL_NO_ERROR)
                break;
            names << glErrorName(code);
        }
        return names.join(QLatin1Char('\n'));
    }

    void release()
    {
        // Deleting GL objects needs their context current, so the callers see to that before they
        // call.
        for (auto& entry : m_meshes)
            destroy(entry.second);
        m_meshes.clear();
        destroy(m_sphere);
        m_axesVbo.destroy();
        m_axesVao.reset();
        m_meshProgram.removeAllShaders();
        m_lineProgram.removeAllShaders();
        m_ready = false;
    }

    /// Forgets the meshes of a scene no longer shown.
    void dropMeshes()
    {
        // The map is keyed by address. An object of the next scene could get the address and
        // revision of an old one and would then be drawn with the old mesh, so the entries must go
        // when the scene changes.
        for (auto& entry : m_meshes)
            destroy(entry.second);
        m_meshes.clear();
    }

    void render(const JointScene* scene, int w, int h)
    {
        m_gl->glViewport(0, 0, w, h);
        m_gl->glClearColor(kBackground[0], kBackground[1], kBackground[2], 1.0f);
        // Cleared before the test for a scene, so that a viewer without one shows the plain
        // background instead of old pixels.
        m_gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (!m_ready || !scene || w <= 0 || h <= 0)
            return;
        // Set for each frame, so that the drawing does not depend on the state other work has left
        // in the context.
        m_gl->glEnable(GL_DEPTH_TEST);
        m_gl->glDepthFunc(GL_LESS);
        m_gl->glEnable(GL_CULL_FACE);
        m_gl->glCullFace(GL_BACK);

        const Camera& cam = scene->camera();
        // Applied from right to left: world to camera, then camera to clip space. This matrix, the
        // eye and the light are kept in members for the whole walk, so they must be set before
        // drawTree().
        m_viewProj = cam.projectionMatrix(w, h) * cam.viewMatrix();
        m_eye = cam.worldPosition();
        m_light = scene->light().worldPosition();
        drawTree(&scene->root());
        m_gl->glDisable(GL_CULL_FACE);
    }

private:
    bool build(QOpenGLShaderProgram& p, const char* vs, const char* fs, QString& log)
    {
        // Stops at the first step that fails, so the log tells of that step and not of errors that
        // follow from it.
        if (!p.addShaderFromSourceCode(QOpenGLShader::Vertex, vs)
            || !p.addShaderFromSourceCode(QOpenGLShader::Fragment, fs) || !p.link()) {
            log = p.log().trimmed();
            return false;
        }
        return true;
    }

    void upload(GlMesh& g, const Mesh& mesh)
    {
        // Position and normal of each vertex are interleaved, six floats in all. The mesh must
        // have a normal for each position: the loop reads both lists by the same index.
        std::vector<float> data;
        data.reserve(mesh.positions.size() * 6);
        for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
            const QVector3D& p = mesh.positions[i];
            const QVector3D& n = mesh.normals[i];
            data.insert(data.end(), {p.x(), p.y(), p.z(), n.x(), n.y(), n.z()});
        }
        // The GL objects are made once; a later revision of the mesh reuses them and only replaces
        // the buffer's contents.
        if (!g.vao) {
            g.vao = std::make_unique<QOpenGLVertexArrayObject>();
            g.vao->create();
            g.vbo.create();
        }
        g.vao->bind();
        g.vbo.bind();
        g.vbo.allocate(data.data(), int(data.size() * sizeof(float)));
        m_gl->glEnableVertexAttribArray(0);
        m_gl->glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        m_gl->glEnableVertexAttribArray(1);
        m_gl->glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                                    reinterpret_cast<void*>(3 * sizeof(float)));
        g.vao->release();
        g.vertexCount = int(mesh.positions.size());
    }

    void destroy(GlMesh& g)
    {
        g.vbo.destroy();
        g.vao.reset();
        g.vertexCount = 0;
        // Back to the "nothing uploaded" mark, so that the entry would be filled again if it were
        // used once more.
        g.revision = ~std::uint64_t(0);
    }

    void drawMesh(const GlMesh& g, const QMatrix4x4& model)
    {
        // Also keeps a GlMesh never uploaded, whose vao is null, from being dereferenced below.
        if (g.vertexCount == 0)
            return;
        m_meshProgram.bind();
        m_meshProgram.setUniformValue("uModel", model);
        m_meshProgram.setUniformValue("uViewProj", m_viewProj);
        // The inverse transpose of the model's upper 3x3 part keeps normals square to the surface
        // under uneven scaling. Their length may change, as with the scaled sphere, and the
        // fragment shader normalizes them again.
        m_meshProgram.setUniformValue("uNormalMatrix", model.normalMatrix());
        m_meshProgram.setUniformValue("uLightPos", m_light);
        m_meshProgram.setUniformValue("uEye", m_eye);
        m_meshProgram.setUniformValue("uColor", QVector3D(kMaterial[0], kMaterial[1], kMaterial[2]));
        g.vao->bind();
        m_gl->glDrawArrays(GL_TRIANGLES, 0, g.vertexCount);
        g.vao->release();
    }

    void drawAxes(const QMatrix4x4& model, float length)
    {
        QMatrix4x4 scaled = model;
        // The stored axes are one unit long; scaling in the object's own frame stretches them
        // along its axes and leaves their start at its origin.
        scaled.scale(length);
        m_lineProgram.bind();
        m_lineProgram.setUniformValue("uMvp", m_viewProj * scaled);
        m_axesVao->bind();
        m_gl->glDrawArrays(GL_LINES, 0, 6);
        m_axesVao->release();
    }

    void drawTree(const SceneObject* obj)
    {
        // Returning here skips the children as well: hiding an object hides its whole subtree.
        if (!obj->visible())
            return;
        const QMatrix4x4 world = obj->worldMatrix();
        switch (obj->kind()) {
        case SceneObject::Kind::FreeForm:
            if (!obj->mesh().isEmpty()) {
                GlMesh& g = m_meshes[obj];
                // Smoothing and uploading run only when the object's mesh revision has changed;
                // other frames reuse the buffer. The revision is noted after the upload, so the
                // two always belong together.
                if (g.revision != obj->meshRevision()) {
                    upload(g, withSmoothNormals(obj->mesh(), kCreaseDeg));
                    g.revision = obj->meshRevision();
                }
                drawMesh(g, world);
            }
            break;
        case SceneObject::Kind::Sphere: {
            QMatrix4x4 m = world;
            // All spheres share the one unit mesh; the radius comes in through the matrix.
            m.scale(obj->radius());
            drawMesh(m_sphere, m);
            break;
        }
        default:
            break;
        }
        // Outside the switch, so that groups, which have no mesh of their own, can show axes too.
        // A cube size of 1 gives axes 100 units long.
        if (obj->showAxes())
            drawAxes(world, kAxesPerCubeUnit * obj->cubeSize());
        for (const auto& child : obj->children())
            drawTree(child.get());
    }

    // Belongs to the context, not to the renderer, and must not be used after that context is
    // gone.
    QOpenGLExtraFunctions* m_gl = nullptr;
    bool m_ready = false;
    QOpenGLShaderProgram m_meshProgram;
    QOpenGLShaderProgram m_lineProgram;
    std::map<const SceneObject*, GlMesh> m_meshes;
    GlMesh m_sphere;
    std::unique_ptr<QOpenGLVertexArrayObject> m_axesVao;
    QOpenGLBuffer m_axesVbo{QOpenGLBuffer::VertexBuffer};
    QMatrix4x4 m_viewProj;
    QVector3D m_eye, m_light;
};

namespace {

// The widget and the snapshot use this same text, so reportError() treats an error in either as
// one failure and signals it once.
QString frameFailed()
{
    return QCoreApplication::translate("GLSceneViewer",
                                       "Не удалось нарисовать 3D-вид: OpenGL сообщил об ошибке.");
}

// Shared by the widget and the off-screen context, so that both ask for the same OpenGL version,
// profile and depth.
QSurfaceFormat viewerFormat()
{
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setVersion(3, 3);
    f.setProfile(QSurfaceFormat::CoreProfile);
    f.setDepthBufferSize(24);
    f.setSamples(4);
    return f;
}

} // namespace

GLSceneViewer::GLSceneViewer(QWidget* parent) : QOpenGLWidget(parent)
{
    setObjectName(QStringLiteral("GLSceneViewer1"));
    // Must come before the widget is first shown: the context is created from the format set by
    // then.
    setFormat(viewerFormat());
    // Without tracking, Qt sends move events only while a button is down, and mouseMoved promises
    // them all.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    resize(999, 693);
    m_clock.start();
}

GLSceneViewer::~GLSceneViewer()
{
    // The hook captures this viewer; left in a scene that lives on, it would call update() on a
    // destroyed object.
    if (m_scene)
        m_scene->setChangeHook(nullptr);
    releaseGl();
    // The base class destroys the context after this: its last signal must not reach this object.
    if (context())
        disconnect(context(), nullptr, this, nullptr);
}

void GLSceneViewer::setScene(JointScene* scene)
{
    if (m_scene)
        m_scene->setChangeHook(nullptr);
    // The old meshes are dropped before the new scene is set; deleting their buffers needs the
    // widget's context current.
    if (m_renderer && context()) {
        makeCurrent();
        m_renderer->dropMeshes();
        doneCurrent();
    }
    m_scene = scene;
    if (m_scene)
        m_scene->setChangeHook([this] { update(); });
    update();
}

double GLSceneViewer::FramesPerSecond() const
{
    // For example, 30 frames in 1.5 seconds give 20. Snapshots drawn off screen count as frames as
    // well.
    const double seconds = m_clock.nsecsElapsed() / 1e9;
    return seconds > 0 ? double(m_frames) / seconds : 0.0;
}

void GLSceneViewer::ResetPerformanceMonitor()
{
    m_frames = 0;
    m_clock.restart();
}

void GLSceneViewer::setMeshFragmentSourceForTest(const QByteArray& source)
{
    meshFragmentForTest() = source;
}

void GLSceneViewer::reportError(const QString& text, const QString& log)
{
    // Kept up to date even when the signal is held back: the same text with a new log changes
    // lastError() but is not signalled again.
    m_lastError = log.isEmpty() ? text : text + QLatin1Char('\n') + log;
    // A failure met again (every frame, every snapshot, a new context) is not told again.
    if (m_told.contains(text))
        return;
    m_told << text;
    emit renderFailed(text, log);
}

void GLSceneViewer::initializeGL()
{
    // The context is new (first show, or a new top-level window): everything is built again.
    m_renderer = std::make_unique<SceneRenderer>();
    // Direct, so that releaseGl() runs inside the signal, while the context still exists and its
    // objects can be deleted.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &GLSceneViewer::releaseGl,
            Qt::DirectConnection);
    const QSurfaceFormat got = context()->format();
    // Major and minor are compared as one number: 3.2 gives 32 and is refused, 4.1 gives 41 and
    // passes.
    if (got.majorVersion() * 10 + got.minorVersion() < 33) {
        reportError(
            QCoreApplication::translate("GLSceneViewer", "Для 3D-вида нужен OpenGL 3.3, а доступен %1.%2.")
                .arg(got.majorVersion())
                .arg(got.minorVersion()));
        return;
    }
    QString text, log;
    if (!m_renderer->init(text, log))
        reportError(text, log);
}

void GLSceneViewer::paintGL()
{
    if (!m_renderer)
        return;
    const qreal dpr = devicePixelRatioF();
    if (m_renderer->ready())
        m_renderer->takeErrors(); // left by the widget's own calls, not this frame's
    // The framebuffer is measured in device pixels, the widget in logical ones: a width of 999 at
    // a ratio of 1.5 is 1498.5, rounded to 1499.
    m_renderer->render(m_scene, int(std::lround(width() * dpr)), int(std::lround(height() * dpr)));
    ++m_frames;
    if (m_renderer->ready())
        if (const QString errors = m_renderer->takeErrors(); !errors.isEmpty())
            reportError(frameFailed(), errors);
}

void GLSceneViewer::releaseGl()
{
    // Both the destructor and the context's signal lead here; whichever comes second finds no
    // renderer and does nothing.
    if (!m_renderer)
        return;
    if (context() && context()->isValid()) {
        makeCurrent();
        m_renderer->release();
        doneCurrent();
    }
    m_renderer.reset();
}

void GLSceneViewer::Render()
{
    if (!isValid() || !m_renderer)
        return;
    // paintGL() is called directly here, outside Qt's paint cycle, so the context and the widget's
    // framebuffer have to be bound by hand.
    makeCurrent();
    paintGL();
    doneCurrent();
    update();
}

QImage GLSceneViewer::CreateSnapShotImage()
{
    if (isValid() && m_renderer) {
        if (!m_renderer->ready())
            return {}; // the shaders did not build: lastError() says why
        // Grabbing renders the widget anew through paintGL(), so the picture has the scene's
        // present state.
        return grabFramebuffer().convertToFormat(QImage::Format_RGB888);
    }

    // Never shown: draw once with a context of our own into an off-screen framebuffer.
    QOpenGLContext ctx;
    ctx.setFormat(viewerFormat());
    QOffscreenSurface surface;
    surface.setFormat(viewerFormat());
    surface.create();
    if (!ctx.create() || !surface.isValid() || !ctx.makeCurrent(&surface)) {
        reportError(QCoreApplication::translate("GLSceneViewer",
                                                "Не удалось создать контекст OpenGL для снимка 3D-вида."));
        return {};
    }
    // Stays null unless the frame is drawn without an error; each failing branch below reports its
    // reason instead.
    QImage image;
    {
        // The inner block ends the framebuffer and the renderer while ctx is still current; after
        // doneCurrent() their GL objects could no longer be deleted properly.
        QOpenGLFramebufferObjectFormat fboFormat;
        fboFormat.setAttachment(QOpenGLFramebufferObject::Depth);
        fboFormat.setSamples(4);
        QOpenGLFramebufferObject fbo(width(), height(), fboFormat);
        SceneRenderer renderer;
        QString text, log;
        if (fbo.isValid() && fbo.bind()) {
            if (renderer.init(text, log)) {
                renderer.render(m_scene, width(), height());
                ++m_frames;
                if (const QString errors = renderer.takeErrors(); !errors.isEmpty())
                    reportError(frameFailed(), errors);
                else
                    image = fbo.toImage(false).convertToFormat(QImage::Format_RGB888);
            } else {
                reportError(text, log);
            }
            fbo.release();
        } else {
            reportError(QCoreApplication::translate("GLSceneViewer",
                                                    "Не удалось создать кадр OpenGL для снимка 3D-вида."));
        }
        // Reached after a failed init() or an invalid framebuffer too; buffers never created are
        // simply passed over.
        renderer.release();
    }
    ctx.doneCurrent();
    return image;
}

void GLSceneViewer::mousePressEvent(QMouseEvent* event)
{
    // The event's position is fractional; toPoint() rounds it to the nearest pixel, 10.6 to 11.
    const QPoint p = event->position().toPoint();
    emit mousePressed(event->button(), event->buttons(), event->modifiers(), p.x(), p.y());
}

void GLSceneViewer::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit mouseMoved(event->buttons(), event->modifiers(), p.x(), p.y());
}
