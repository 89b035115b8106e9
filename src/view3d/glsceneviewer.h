#pragma once
// The viewer of the joint scene: an OpenGL 3.3 core widget that draws the meshes lit by the light
// riding with the camera, the axes of the objects that show them and the origin marker.

#include <QElapsedTimer>
#include <QImage>
#include <QOpenGLWidget>
#include <QString>
#include <QStringList>

#include <memory>

class JointScene;
class SceneRenderer;

class GLSceneViewer : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit GLSceneViewer(QWidget* parent = nullptr);
    ~GLSceneViewer() override;

    /// The scene drawn (not owned; it must outlive the viewer or be replaced first). The viewer sets
    /// the scene's change hook, so every change of the scene schedules one redraw.
    void setScene(JointScene* scene);
    JointScene* scene() const { return m_scene; }

    /// Frames drawn since the last reset divided by the seconds since then (0 before any frame).
    double FramesPerSecond() const;
    void ResetPerformanceMonitor();

    /// The current picture at the widget's size, RGB888; drawn off screen when the widget has never
    /// been shown. A null image when OpenGL is unavailable or the shaders did not build (lastError()
    /// then says why): a picture of the bare background would pass for the joint's.
    QImage CreateSnapShotImage();
    /// Draws the scene once if the widget's context exists; otherwise does nothing.
    void Render();

    /// The last shader or context failure, with the driver's log; empty when there was none.
    QString lastError() const { return m_lastError; }

    /// Replaces the mesh fragment shader's source for the contexts made from now on (an empty text
    /// restores the built-in one). Only tests use it, to force a shader that does not compile.
    static void setMeshFragmentSourceForTest(const QByteArray& source);

signals:
    /// A failure of drawing: the viewer cannot build its shaders, gets no suitable context, or OpenGL
    /// reports an error after a frame. `text` says it in Russian, `log` is the driver's log (empty
    /// when there is none). Each failure is told once, however many frames meet it.
    void renderFailed(const QString& text, const QString& log);
    /// A button pressed over the viewer: the button, all buttons now down, the modifier keys and the
    /// cursor position in viewer pixels (origin top-left, Y downward).
    void mousePressed(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, int x,
                      int y);
    /// Every cursor move over the viewer, with or without buttons down.
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, int x, int y);

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void releaseGl();
    void reportError(const QString& text, const QString& log = {});

    JointScene* m_scene = nullptr;
    std::unique_ptr<SceneRenderer> m_renderer;
    QString m_lastError;
    QStringList m_told; // the failures already signalled
    qint64 m_frames = 0;
    QElapsedTimer m_clock;
};
