// A web view of the kiosk, shut to every way out of it: the controller's `allowsNavigation` decides which
// navigations go ahead, other applications' schemes are never launched, new windows are not opened
// (nothing takes them), file dialogs and the context menu are refused, and a page that cannot load shows
// no error page (nor its Reload button).
import QtQuick
import QtWebEngine

WebEngineView {
    required property QtObject controller

    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
    settings.errorPageEnabled: false
    settings.javascriptCanOpenWindows: false
    onNavigationRequested: request => {
        const byView = request.navigationType === WebEngineNavigationRequest.TypedNavigation;
        if (!controller || !controller.allowsNavigation(request.url, byView))
            request.reject();
    }
    onFileDialogRequested: request => {
        request.accepted = true;
        request.dialogReject();
    }
    onContextMenuRequested: request => {
        request.accepted = true;
    }
}
