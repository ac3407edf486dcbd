#pragma once

class QWidget;

/// Shows a window of fixed size, restoring it if it is minimised, and keeps its title bar from
/// maximising it.
void showAtFixedSize(QWidget& window);
