// The page the baseline pushes: one rectangle.
import QtQuick

Rectangle {
    color: "#3E66B9"
}
