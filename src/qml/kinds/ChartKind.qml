import QtQuick 2.15
import QtCharts 2.15
import Quillon.Runtime 1.0

// Kind 12: the block's chart data drawn as its chartType (0): spline,
// scatter or line series, a pie, or horizontal, vertical, percent or
// stacked bars; the legend shown (1) where it is aligned (2), labels of
// labelSize (3).
KindBase {
    id: kind

    ChartSeries {
        id: chartData
        source: kind.block ? kind.block.chartModel : null
    }

    reason: chartData.series.length === 0 ? qsTr("No chart data") : ""

    // The chart is made anew after every change of the data: a chart view
    // keeps the axes of series it no longer has.
    Timer {
        id: remake
        interval: 0
        onTriggered: { chartLoader.active = false; chartLoader.active = true; }
    }
    Connections {
        target: chartData
        function onChanged() { remake.restart(); }
    }

    Loader {
        id: chartLoader
        anchors.fill: parent
        sourceComponent: chartView
    }

    Component {
        id: chartView
        ChartView {
            id: chart
            objectName: "chart"
            anchors.fill: parent
            antialiasing: true
            animationOptions: ChartView.NoAnimation
            backgroundColor: "transparent"
            margins { top: 0; bottom: 0; left: 0; right: 0 }
            legend.visible: content ? content.legendVisible : true
            legend.alignment: {
                var a = content ? content.legendAlignment : Qt.AlignBottom;
                return a & Qt.AlignTop ? Qt.AlignTop : (a & Qt.AlignLeft ? Qt.AlignLeft : (a & Qt.AlignRight ? Qt.AlignRight : Qt.AlignBottom));
            }
            legend.font.pixelSize: Math.max(6, (content ? content.labelSize : 12) * kind.fontScale)
    
            readonly property var barTypes: [ChartView.SeriesTypeHorizontalBar, ChartView.SeriesTypeBar,
                                             ChartView.SeriesTypeHorizontalPercentBar, ChartView.SeriesTypePercentBar,
                                             ChartView.SeriesTypeHorizontalStackedBar, ChartView.SeriesTypeStackedBar]
            readonly property var lineTypes: [ChartView.SeriesTypeSpline, ChartView.SeriesTypeScatter, ChartView.SeriesTypeLine]
    
            function labelFont() {
                return Qt.font({ pixelSize: Math.round(Math.max(6, (content ? content.labelSize : 12) * kind.fontScale)) });
            }
    
            function rebuild() {
                removeAllSeries();
                var series = chartData.series;
                if (series.length === 0)
                    return;
                // The model's own type: its data follow it.
                var type = chartData.chartType;
                if (type >= 0 && type <= 2) {
                    var axisX = Qt.createQmlObject("import QtCharts 2.15; ValueAxis {}", chart);
                    var axisY = Qt.createQmlObject("import QtCharts 2.15; ValueAxis {}", chart);
                    axisX.min = chartData.minX; axisX.max = chartData.maxX;
                    axisY.min = Math.min(0, chartData.minY); axisY.max = chartData.maxY * 1.1;
                    axisX.labelsFont = labelFont(); axisY.labelsFont = labelFont();
                    for (var i = 0; i < series.length; ++i) {
                        var line = createSeries(lineTypes[type], series[i].name, axisX, axisY);
                        line.color = series[i].color;
                        var points = series[i].points;
                        for (var p = 0; p + 1 < points.length; p += 2)
                            line.append(points[p], points[p + 1]);
                    }
                } else if (type === 3) {
                    var pie = createSeries(ChartView.SeriesTypePie, "");
                    for (var s = 0; s < series.length; ++s) {
                        var slice = pie.append(series[s].name, series[s].value);
                        slice.color = series[s].color;
                    }
                } else if (type >= 4 && type <= 9) {
                    var horizontal = type % 2 === 0;
                    var category = Qt.createQmlObject("import QtCharts 2.15; BarCategoryAxis {}", chart);
                    category.categories = chartData.categories;
                    category.labelsFont = labelFont();
                    var value = Qt.createQmlObject("import QtCharts 2.15; ValueAxis {}", chart);
                    value.labelsFont = labelFont();
                    var bars = horizontal ? createSeries(barTypes[type - 4], "", value, category)
                                          : createSeries(barTypes[type - 4], "", category, value);
                    var top = 0;
                    var sums = [];
                    for (var r = 0; r < series.length; ++r) {
                        var set = bars.append(series[r].name, series[r].values);
                        set.color = series[r].color;
                        for (var c = 0; c < series[r].values.length; ++c) {
                            sums[c] = (sums[c] || 0) + series[r].values[c];
                            top = Math.max(top, series[r].values[c]);
                        }
                    }
                    if (type === 6 || type === 7) {
                        value.min = 0; value.max = 100;
                    } else if (type === 8 || type === 9) {
                        value.min = 0; value.max = Math.max.apply(null, sums.concat([1])) * 1.1;
                    } else {
                        value.min = Math.min(0, chartData.minY); value.max = Math.max(1, top) * 1.1;
                    }
                }
            }
            Component.onCompleted: rebuild()
        }
    }
}
