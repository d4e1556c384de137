// The toolkit's floor: a plain Qt Widgets window with five buttons, the same size as
// Tarnwick's, to compare start-up time and memory against.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare");
    window.setFixedSize(137, 169);
    const char* captions[] = { "Sto&p audio", "Star&t audio", "Audio t&est  (Play)",
        "Device &manager", "&Reboot computer" };
    for (int i = 0; i < 5; ++i) {
        auto* button = new QPushButton(captions[i], &window);
        button->setGeometry(8, 8 + 32 * i, 121, 25);
    }
    window.show();
    return QApplication::exec();
}
