# Tests of the main window, including the end-to-end test.
