# Tests of the hyperlink label and the About box.
