# cmake -DSOURCE=<content> -DDESTINATION=<build content> -P SyncContent.cmake
# Copies the hand-written content into the assembled content folder; files
# whose time stamp matches are skipped.
file(COPY "${SOURCE}/" DESTINATION "${DESTINATION}")
