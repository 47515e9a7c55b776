/*
 * Defines each subsystem's logging category declared in the header; each one shows warnings and
 * above by default, and logging rules can turn on its debug lines.
 */
#include "logcategories.h"

Q_LOGGING_CATEGORY(lcApp, "orvelle.app", QtWarningMsg)
Q_LOGGING_CATEGORY(lcCapture, "orvelle.capture", QtWarningMsg)
Q_LOGGING_CATEGORY(lcGallery, "orvelle.gallery", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPreview, "orvelle.preview", QtWarningMsg)
Q_LOGGING_CATEGORY(lcScene, "orvelle.scene", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPlayer, "orvelle.player", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPlatform, "orvelle.platform", QtWarningMsg)
