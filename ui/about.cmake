# The hyperlink label and the About box: target velkaro_about.
