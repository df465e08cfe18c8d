# The main window: target velkaro_ui, executable velkaro.
